#pragma once
// The separate app-open ad manager: loads app-open ads from its own unit and shows one when it is fresh
// (loaded less than four hours ago by the UTC clock) and none is on screen. After a dismissal or a failed
// presentation it loads the next one.
#include <memory>

namespace rw {

class SandboxAds;
class AppOpenAd;

class AppOpenAdManager {
public:
    static constexpr double freshSeconds = 4 * 3600;

    explicit AppOpenAdManager(SandboxAds& sdk) : m_sdk(sdk) {}
    /// Starts a load unless one is on its way or a fresh ad is already held.
    void loadAd();
    bool isAdAvailable() const;
    void showAdIfAvailable();
    bool isShowingAd() const { return m_showing; }

private:
    SandboxAds& m_sdk;
    std::shared_ptr<AppOpenAd> m_ad;
    double m_loadTime = 0;
    bool m_loading = false;
    bool m_showing = false;
};

}  // namespace rw

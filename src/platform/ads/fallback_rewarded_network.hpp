#pragma once
// The second ad network's rewarded-ad wrapper: one call with a success and a fail callback. Each call ends in
// exactly one of its two callbacks, once, in a later frame: success when the viewer watched the video to its
// end and closed it; fail when no ad came, it could not show, or it was closed early.
#include <functional>
#include <memory>

namespace rw {

class SandboxAds;
class RewardedAd;

class FallbackRewardedNetwork {
public:
    explicit FallbackRewardedNetwork(SandboxAds& sdk) : m_sdk(sdk) {}
    /// Requests an ad from the network's own unit and shows it as soon as it arrives. A call while another
    /// is still on its way fails (its own fail callback) and leaves the first one running.
    void showRewardedAd(std::function<void()> onSuccess, std::function<void()> onFail);
    bool busy() const { return m_busy; }

private:
    void finish(bool success);
    SandboxAds& m_sdk;
    std::shared_ptr<RewardedAd> m_ad;
    std::function<void()> m_onSuccess, m_onFail;
    bool m_busy = false;
    bool m_earned = false;
};

}  // namespace rw

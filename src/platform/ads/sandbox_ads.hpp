#pragma once
// The sandbox ads SDK: our own stand-in for a mobile ads SDK, behaving like one from the game's side while
// nothing ever leaves the machine. Initialisation, banners, interstitials, rewarded ads, rewarded
// interstitials, app-open and native ads, a second network's rewarded wrapper and a separate app-open ad
// manager. What fills, how fast and with which failure codes is the AdsBehaviour. Every callback runs on
// the main thread from this system's update in a later frame, never inside the call that caused it; all
// timing is real time, so a paused game (time scale 0) does not stop an ad.
//
// Full-screen ads show as the SDK's own overlay, one at a time, each once:
//   interstitial        — the close button appears after interstitialCloseDelay
//   rewarded (and rewarded interstitial) — a countdown of rewardedSeconds; the reward comes only when it runs
//                         out; closing earlier (allowed at any time) earns nothing
//   app-open            — dismissable after appOpenCloseDelay
// The input layer asks pointerPressed() first while capturesInput() or a banner is under the pointer.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ads/ad_layout.hpp"
#include "platform/ads/ads_behaviour.hpp"
#include "platform/ads/ads_stats.hpp"
#include "platform/ads/banner_view.hpp"
#include "platform/ads/full_screen_ad.hpp"
#include "platform/ads/native_ad.hpp"
#include "platform/core/engine_system.hpp"
#include "platform/device/reachability.hpp"

namespace rw {

class Engine;
class FallbackRewardedNetwork;
class AppOpenAdManager;
namespace detail {
class AdsCore;
}

/// What the full-screen overlay shows now; the input the overlay takes is pressClose / pressAd.
struct FullScreenView {
    AdKind kind = AdKind::Interstitial;
    std::string unitId;
    bool rewarded = false;      ///< a countdown runs and a reward waits at its end
    double secondsLeft = 0;     ///< rewarded: until the reward; otherwise: until the close button appears
    bool closeAvailable = false;
    bool rewardEarned = false;
};

struct BannerOnScreen {
    std::string unitId;
    AdSize size;
    AdPosition position;
    AdRect rect;
};

class SandboxAds : public EngineSystem {
public:
    explicit SandboxAds(Engine& engine, AdsBehaviour behaviour = {});
    ~SandboxAds() override;
    SandboxAds(const SandboxAds&) = delete;
    SandboxAds& operator=(const SandboxAds&) = delete;

    // Set-up by the app
    const AdsBehaviour& behaviour() const;
    /// Applies to requests made from now on.
    void setBehaviour(AdsBehaviour behaviour);
    void setScreenSize(Vec2 pixels);
    Vec2 screenSize() const;

    // The device as the ads see it: the rw::Device engine service, or a local-area network and the system
    // clock when the engine has none.
    /// None in offline mode, whatever the device says; otherwise the device's reachability.
    Reachability reachability() const;
    /// The device's UTC clock in seconds since the epoch.
    double utcSeconds() const;

    // The SDK
    /// Every call completes, in a later frame after initSeconds, whatever the network.
    void initialize(std::function<void(const InitializationStatus&)> onComplete);
    bool initialized() const;
    /// Whether the app pauses while an ad has sent it to the background (only meaningful where an ad can).
    void setAppPauseOnBackground(bool pause) { m_pauseOnBackground = pause; }
    bool appPausesOnBackground() const { return m_pauseOnBackground; }

    std::shared_ptr<BannerView> createBanner(const std::string& unitId, AdSize size, AdPosition position);
    std::shared_ptr<InterstitialAd> createInterstitial(const std::string& unitId);
    std::shared_ptr<RewardedAd> createRewarded(const std::string& unitId);
    /// The ad on success (error empty), or no ad and the error.
    using RewardedInterstitialLoaded =
        std::function<void(std::shared_ptr<RewardedInterstitialAd>, const std::optional<AdError>&)>;
    void loadRewardedInterstitial(const std::string& unitId, const AdRequest& request, RewardedInterstitialLoaded done);
    using AppOpenLoaded = std::function<void(std::shared_ptr<AppOpenAd>, const std::optional<AdError>&)>;
    void loadAppOpen(const std::string& unitId, ScreenOrientation orientation, const AdRequest& request,
                     AppOpenLoaded done);
    std::shared_ptr<NativeAdLoader> createNativeAdLoader(const std::string& unitId);

    /// The second ad network's rewarded-ad wrapper (a single instance).
    FallbackRewardedNetwork& secondNetwork() { return *m_secondNetwork; }
    /// The separate app-open ad manager (a single instance with its own unit).
    AppOpenAdManager& appOpenManager() { return *m_appOpenManager; }

    // The overlay
    std::optional<FullScreenView> showing() const;
    bool capturesInput() const;
    /// The close button: true when it was there to press and the ad closed.
    bool pressClose();
    /// A tap on the ad itself: its click. The sandbox opens no page.
    bool pressAd();
    /// A tap at a pixel: true when an ad took it (every tap while a full-screen ad is up, or one on a banner).
    bool pointerPressed(Vec2 pixel);
    std::vector<BannerOnScreen> bannersOnScreen() const;
    /// A press on a game object (the 2D screen's pointer router reports each one): when the object is a
    /// view the game registered with a native ad it still holds, that ad's click. True when an ad took it.
    bool nativeViewTapped(ObjectRef view);

    const AdsStats& stats() const;
    /// Events queued for later frames (loads in flight, events not yet delivered).
    size_t pendingEvents() const;

    void update(const Time& time) override;
    void lateUpdate(const Time& time) override;

private:
    friend class FallbackRewardedNetwork;
    friend class AppOpenAdManager;
    template <class T, class Done>
    void startStaticLoad(std::shared_ptr<T> ad, const AdRequest& request, Done done);
    Engine& m_engine;
    std::shared_ptr<detail::AdsCore> m_core;
    std::unique_ptr<FallbackRewardedNetwork> m_secondNetwork;
    std::unique_ptr<AppOpenAdManager> m_appOpenManager;
    bool m_pauseOnBackground = false;
};

}  // namespace rw

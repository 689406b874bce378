#pragma once
// Inside the sandbox SDK (not for the game): the event queue, loads, the full-screen presentation and the
// banners on screen. SandboxAds owns it; ad objects keep only a weak link, so an ad outliving the SDK is
// harmless.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/ads/ad_layout.hpp"
#include "platform/ads/ads_behaviour.hpp"
#include "platform/ads/ads_stats.hpp"
#include "platform/ads/banner_view.hpp"
#include "platform/ads/full_screen_ad.hpp"
#include "platform/core/object_ref.hpp"
#include "platform/core/time.hpp"
#include "platform/device/reachability.hpp"

namespace rw {
class NativeAd;
class Overlay2D;
}

namespace rw::detail {

/// The full-screen ad on screen and how far it has run, in real seconds.
struct Presentation {
    std::shared_ptr<FullScreenAd> ad;
    double elapsed = 0;
    double closeDelay = 0;  ///< until the close button appears
    double countdown = 0;   ///< a rewarded video's length; 0 for kinds without a reward
    bool rewardEarned = false;
    bool closeAvailable() const { return elapsed + 1e-9 >= closeDelay; }
};

class AdsCore {
public:
    AdsCore(const Time& clock, AdsBehaviour initial) : behaviour(std::move(initial)), m_clock(clock) {}

    AdsBehaviour behaviour;
    /// The device's reachability and UTC clock (seconds since the epoch); SandboxAds fills these in.
    std::function<Reachability()> deviceReachability;
    std::function<double()> deviceUtcSeconds;
    Vec2 screen{1280, 720};
    AdsStats stats;
    bool initialized = false;
    std::optional<Presentation> showing;
    std::vector<std::weak_ptr<BannerView>> banners;
    /// Native ads handed to the game, oldest first; only those the game still holds are alive.
    std::vector<std::weak_ptr<NativeAd>> nativeAds;

    /// None in offline mode, else what the device reports.
    Reachability reachability() const;
    double utcSeconds() const;

    /// Runs `fn` from the pump of a later frame, once `delaySeconds` of real time have passed.
    void post(std::function<void()> fn, double delaySeconds = 0);
    /// Raises an event of an ad on screen: it is owed even if the game has let go of the ad meanwhile.
    void postTo(std::shared_ptr<Ad> ad, std::function<void(Ad&)> event);
    /// Delivers every due event posted before this frame, in the order they fell due.
    void pump();
    size_t pendingEvents() const { return m_queue.size(); }

    /// Answers a load for `unit` after the load latency: nullopt when it filled, else the error.
    void requestFill(const std::string& unit, std::function<void(const std::optional<AdError>&)> done);

    void present(const std::shared_ptr<FullScreenAd>& ad);
    /// Runs the presentation's clock: a rewarded video that reaches its end earns its reward.
    void advance(double realSeconds);
    bool pressClose();
    bool pressAd();
    bool pointerPressed(Vec2 pixel);

    void trackBanner(const std::shared_ptr<BannerView>& banner);
    void trackNativeAd(const std::shared_ptr<NativeAd>& ad);
    /// A tap on a game object: the click of the newest live native ad that has it as a view.
    bool nativeViewTapped(ObjectRef view);
    /// The banners on screen, in drawing order (a later one covers an earlier).
    std::vector<std::shared_ptr<BannerView>> bannersOnScreen() const;

private:
    struct Pending {
        double due;
        uint64_t frame;  ///< the frame it was posted in; it is delivered in a later one
        uint64_t seq;
        std::function<void()> fn;
    };
    bool fills();

    const Time& m_clock;
    std::vector<Pending> m_queue;
    uint64_t m_seq = 0;
    uint64_t m_fillDecisions = 0;
};

/// Draws the banners on screen and the full-screen ad into the 2D overlay.
void drawAdsOverlay(const AdsCore& core, Overlay2D& overlay);

}  // namespace rw::detail

/*
 * Forms the game-facing front of the ads system over one shared core, which holds the behaviour,
 * statistics, screen size, queued events and the ad on show. Ads and loaders created here are
 * given that core, and queries and input are mostly passed straight to it. Each frame, update
 * pumps the core's events and then advances its clock, and lateUpdate draws the result on the 2D
 * overlay.
 */
#include "platform/ads/sandbox_ads.hpp"

#include "platform/ads/ads_core.hpp"
#include "platform/ads/app_open_ad_manager.hpp"
#include "platform/ads/fallback_rewarded_network.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/device/device.hpp"
#include "platform/draw2d/draw_list_2d.hpp"

namespace rw {

// The members are built in their declared order, so the core already exists when the second
// network and the app-open manager receive this object. The two device hooks are set only in the
// body, after both of those constructors have run. The hooks hold the engine by reference, so the
// engine must be there whenever the core asks.
SandboxAds::SandboxAds(Engine& engine, AdsBehaviour behaviour)
    : m_engine(engine),
      m_core(std::make_shared<detail::AdsCore>(engine.time(), std::move(behaviour))),
      m_secondNetwork(std::make_unique<FallbackRewardedNetwork>(*this)),
      m_appOpenManager(std::make_unique<AppOpenAdManager>(*this)) {
    // Asked each time, so a device provided after this system (or a forced --network) is what counts.
    m_core->deviceReachability = [&engine] {
        const Device* device = engine.service<Device>();
        return device ? device->reachability() : Reachability::Lan;
    };
    m_core->deviceUtcSeconds = [&engine] {
        const Device* device = engine.service<Device>();
        const auto now = device ? device->utcNow() : Device::Clock::now();
        // The conversion to a floating-point duration keeps the fraction of a second.
        return std::chrono::duration<double>(now.time_since_epoch()).count();
    };
}

// Defaulted here rather than in the header because destroying the two unique_ptr members needs
// their complete types, which the header only forward-declares. Members go in reverse order, so
// both helpers are destroyed before this object lets go of the core.
SandboxAds::~SandboxAds() = default;

const AdsBehaviour& SandboxAds::behaviour() const { return m_core->behaviour; }
// Replaces the whole behaviour in place, so a reference obtained earlier from behaviour() shows
// the new values.
void SandboxAds::setBehaviour(AdsBehaviour behaviour) { m_core->behaviour = std::move(behaviour); }
void SandboxAds::setScreenSize(Vec2 pixels) { m_core->screen = pixels; }
Vec2 SandboxAds::screenSize() const { return m_core->screen; }
Reachability SandboxAds::reachability() const { return m_core->reachability(); }
double SandboxAds::utcSeconds() const { return m_core->utcSeconds(); }

void SandboxAds::initialize(std::function<void(const InitializationStatus&)> onComplete) {
    ++m_core->stats.initializeCalls;
    // The callback takes a plain pointer because it is posted to that same core; a shared pointer
    // there would let the core's own event hold the core alive. The delay is read now, so changing
    // the behaviour later does not move a completion already posted.
    m_core->post([core = m_core.get(), onComplete = std::move(onComplete)] {
        // Set before the callback runs, so initialized() is already true inside it.
        core->initialized = true;
        if (onComplete) onComplete(InitializationStatus{});
    }, m_core->behaviour.initSeconds);
}

bool SandboxAds::initialized() const { return m_core->initialized; }

std::shared_ptr<BannerView> SandboxAds::createBanner(const std::string& unitId, AdSize size, AdPosition position) {
    auto banner = std::make_shared<BannerView>(m_core, unitId, size, position);
    m_core->trackBanner(banner);
    return banner;
}

std::shared_ptr<InterstitialAd> SandboxAds::createInterstitial(const std::string& unitId) {
    return std::make_shared<InterstitialAd>(m_core, unitId);
}

std::shared_ptr<RewardedAd> SandboxAds::createRewarded(const std::string& unitId) {
    return std::make_shared<RewardedAd>(m_core, unitId);
}

// The static loads: the ad exists only inside its load until it arrives, then the callback gets it.
template <class T, class Done>
void SandboxAds::startStaticLoad(std::shared_ptr<T> ad, const AdRequest& request, Done done) {
    // The captured pointer is what keeps the ad alive while it loads, as the caller has not been
    // given it yet. On an error the caller gets null instead, and the ad goes once the last
    // reference to it is dropped.
    ad->startLoad(request, [ad, done = std::move(done)](Ad&, const std::optional<AdError>& error) {
        if (done) done(error ? nullptr : ad, error);
    });
}

void SandboxAds::loadRewardedInterstitial(const std::string& unitId, const AdRequest& request,
                                          RewardedInterstitialLoaded done) {
    startStaticLoad(std::make_shared<RewardedInterstitialAd>(m_core, unitId), request, std::move(done));
}

void SandboxAds::loadAppOpen(const std::string& unitId, ScreenOrientation, const AdRequest& request, AppOpenLoaded done) {
    startStaticLoad(std::make_shared<AppOpenAd>(m_core, unitId), request, std::move(done));
}

std::shared_ptr<NativeAdLoader> SandboxAds::createNativeAdLoader(const std::string& unitId) {
    return std::make_shared<NativeAdLoader>(m_core, unitId);
}

std::optional<FullScreenView> SandboxAds::showing() const {
    if (!m_core->showing) return std::nullopt;
    const detail::Presentation& p = *m_core->showing;
    FullScreenView view;
    view.kind = p.ad->kind();
    view.unitId = p.ad->unitId();
    // Decided by the countdown, not by the ad's kind.
    view.rewarded = p.countdown > 0;
    // With a countdown of 30 and 12 seconds elapsed this gives 18. Without a countdown, a close
    // delay of 5 after 8 seconds would give -3, which is held at 0.
    view.secondsLeft = std::max(0.0, (view.rewarded ? p.countdown : p.closeDelay) - p.elapsed);
    view.closeAvailable = p.closeAvailable();
    view.rewardEarned = p.rewardEarned;
    return view;
}

bool SandboxAds::capturesInput() const { return m_core->showing.has_value(); }
bool SandboxAds::pressClose() { return m_core->pressClose(); }
bool SandboxAds::pressAd() { return m_core->pressAd(); }
bool SandboxAds::pointerPressed(Vec2 pixel) { return m_core->pointerPressed(pixel); }
bool SandboxAds::nativeViewTapped(ObjectRef view) { return m_core->nativeViewTapped(view); }

std::vector<BannerOnScreen> SandboxAds::bannersOnScreen() const {
    std::vector<BannerOnScreen> out;
    // Rectangles are worked out from the current screen size on each call, so a list kept across
    // setScreenSize is out of date.
    for (const auto& b : m_core->bannersOnScreen())
        out.push_back({b->unitId(), b->size(), b->position(), bannerRect(b->size(), b->position(), m_core->screen)});
    return out;
}

const AdsStats& SandboxAds::stats() const { return m_core->stats; }
size_t SandboxAds::pendingEvents() const { return m_core->pendingEvents(); }

void SandboxAds::update(const Time& time) {
    m_core->pump();
    m_core->advance(time.unscaledDeltaTime);
}

void SandboxAds::lateUpdate(const Time&) {
    // Without an overlay service nothing is drawn, but the ads still run, since their timing lives
    // in update.
    if (auto* overlay = m_engine.service<Overlay2D>()) detail::drawAdsOverlay(*m_core, *overlay);
}

}  // namespace rw

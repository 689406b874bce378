/*
 * Runs the ads on a queue of delayed callbacks: loads, presentations and taps change state at once
 * or when their answer falls due, and tell the ad objects through posted events. pump delivers
 * those events, while advance moves the clock of the one ad held in `showing`. That optional is
 * the shared switch: present fills it, pressClose empties it, and pointerPressed gives it every
 * press while it is set. Banners and native ads are tracked by weak pointers, so tracking does not
 * keep them alive.
 */
#include "platform/ads/ads_core.hpp"

#include <algorithm>
#include <cmath>

#include "platform/ads/native_ad.hpp"
#include "platform/core/log.hpp"

namespace rw::detail {
namespace {

// Identifiers come from settings and scenes; a log line must not carry their control characters.
std::string printable(const std::string& text) {
    std::string out;
    for (char c : text) out += (c >= ' ' && c <= '~') ? c : '?';
    return out;
}

}  // namespace

Reachability AdsCore::reachability() const {
    // Offline mode answers without calling deviceReachability; in the other modes that function
    // must have been set, as calling an empty std::function throws.
    if (behaviour.offline()) return Reachability::None;
    return deviceReachability();
}

double AdsCore::utcSeconds() const { return deviceUtcSeconds(); }

void AdsCore::post(std::function<void()> fn, double delaySeconds) {
    // Both a time and a frame are stored: posted at 5.0 s in frame 10 with a delay of 0.4, an
    // event is due at 5.4 s and runs in frame 11 at the earliest. A negative delay counts as zero.
    m_queue.push_back({m_clock.unscaledTime + std::max(0.0, delaySeconds), m_clock.frameCount, m_seq++, std::move(fn)});
}

void AdsCore::postTo(std::shared_ptr<Ad> ad, std::function<void(Ad&)> event) {
    post([ad = std::move(ad), event = std::move(event)] {
        // Checked at delivery, not when posted, so an ad destroyed in between gets no event. The
        // captured shared_ptr keeps the object alive until then.
        if (!ad->destroyed()) event(*ad);
    });
}

void AdsCore::pump() {
    const uint64_t frame = m_clock.frameCount;
    const double now = m_clock.unscaledTime + 1e-9;
    // Ready events leave the queue before any of them runs, because a callback may post and so
    // reallocate m_queue.
    std::vector<Pending> ready;
    auto keep = std::stable_partition(m_queue.begin(), m_queue.end(),
                                      [&](const Pending& p) { return !(p.frame < frame && p.due <= now); });
    std::move(keep, m_queue.end(), std::back_inserter(ready));
    m_queue.erase(keep, m_queue.end());
    // The sequence number breaks ties, so events with the same due time keep the order they were
    // posted in.
    std::sort(ready.begin(), ready.end(),
              [](const Pending& a, const Pending& b) { return a.due != b.due ? a.due < b.due : a.seq < b.seq; });
    // Events posted while these run carry this frame's number, so they wait for the next pump.
    for (Pending& p : ready) p.fn();
}

bool AdsCore::fills() {
    // Spread evenly rather than at random: a fill rate of 0.5 fills every other request, reproducibly.
    const double rate = std::clamp(double(behaviour.effectiveFillRate()), 0.0, 1.0);
    // The counter moves only for requests that get this far; invalid identifiers and offline
    // failures leave the pattern untouched.
    const uint64_t n = m_fillDecisions++;
    // A request fills when the running total n * rate passes into a new whole step. At 0.25, n = 0
    // gives 1 > 0 and fills, n = 1 to 3 stay at 1 and fail, and n = 4 gives 2 > 1 and fills. The
    // 1e-9 keeps rounding just above a whole number from counting as a step.
    return std::ceil((n + 1) * rate - 1e-9) > std::ceil(n * rate - 1e-9);
}

void AdsCore::requestFill(const std::string& unit, std::function<void(const std::optional<AdError>&)> done) {
    ++stats.loadRequests;
    if (!isValidAdUnitId(unit)) {
        log::warn("sandbox ads: '{}' is not a valid ad unit identifier; the load fails", printable(unit));
        ++stats.failedLoads;
        // Posted without the load latency, yet still answered in a later frame, so `done` does not
        // run inside the caller's load.
        post([done = std::move(done)] { done(AdError{AdErrorCode::InvalidRequest, "Invalid ad unit identifier."}); });
        return;
    }
    // The answer is decided when it falls due, so a network lost meanwhile fails the load as it would.
    post([this, done = std::move(done)] {
        std::optional<AdError> error;
        if (reachability() == Reachability::None)
            error = AdError{AdErrorCode::NetworkError, behaviour.networkErrorMessage};
        else if (!fills())
            error = AdError{behaviour.noFillCode, behaviour.noFillMessage};
        ++(error ? stats.failedLoads : stats.filled);
        done(error);
    }, behaviour.effectiveLoadSeconds());
}

void AdsCore::present(const std::shared_ptr<FullScreenAd>& ad) {
    std::optional<AdError> error;
    if (ad->destroyed())
        error = AdError{AdErrorCode::NotReady, "The ad was destroyed."};
    else if (ad->state() == AdState::Showing || ad->state() == AdState::Shown)
        error = AdError{AdErrorCode::AlreadyShown, "The ad has already been shown."};
    else if (!ad->isLoaded())
        error = AdError{AdErrorCode::NotReady, "The ad is not loaded."};
    else if (showing)
        error = AdError{AdErrorCode::AnotherAdShowing, "Another full-screen ad is showing."};
    if (error) {
        log::warn("sandbox ads: cannot show the {} ad '{}': {}", adKindName(ad->kind()), printable(ad->unitId()),
                  error->message);
        ad->postEvent([e = *error](Ad& a) { a.emit(a.onFailedToShow, e); });
        return;
    }
    // State and `showing` change at once, ahead of the events, so another present in the same
    // frame is already refused.
    ad->m_state = AdState::Showing;
    ++stats.shows;
    Presentation p;
    p.ad = ad;
    switch (ad->kind()) {
        case AdKind::Rewarded:
        // closeDelay stays 0 for these kinds: the viewer may close from the start, giving up the
        // reward.
        case AdKind::RewardedInterstitial: p.countdown = behaviour.rewardedSeconds; break;
        case AdKind::AppOpen: p.closeDelay = behaviour.appOpenCloseDelay; break;
        default: p.closeDelay = behaviour.interstitialCloseDelay; break;
    }
    showing = p;
    // The three share a due time, so they arrive in this order: opened, impression, paid.
    postTo(ad, [](Ad& a) { a.emit(a.onOpened); });
    postTo(ad, [](Ad& a) { a.emit(a.onImpression); });
    postTo(ad, [](Ad& a) { a.emit(a.onPaid, AdValue{}); });
}

void AdsCore::advance(double realSeconds) {
    if (!showing) return;
    Presentation& p = *showing;
    p.elapsed += realSeconds;
    // The flag makes the reward come once, although elapsed goes on growing. The small margin lets
    // summed frame times that fall a hair short of the countdown still count.
    if (p.countdown > 0 && !p.rewardEarned && p.elapsed + 1e-9 >= p.countdown) {
        p.rewardEarned = true;
        // Posted here, ahead of the close event from pressClose, so listeners hear of the reward
        // before onClosed.
        postTo(p.ad, [reward = behaviour.reward](Ad& a) { static_cast<FullScreenAd&>(a).rewardEarned(reward); });
    }
}

bool AdsCore::pressClose() {
    if (!showing || !showing->closeAvailable()) return false;
    std::shared_ptr<FullScreenAd> ad = std::move(showing->ad);
    // The slot is free before onClosed is delivered, so a handler of that event can present the
    // next ad.
    showing.reset();
    if (!ad->destroyed()) ad->m_state = AdState::Shown;
    postTo(ad, [](Ad& a) { a.emit(a.onClosed); });
    return true;
}

bool AdsCore::pressAd() {
    if (!showing) return false;
    ++stats.clicks;
    log::info("sandbox ads: {} ad clicked (the sandbox opens no page)", adKindName(showing->ad->kind()));
    postTo(showing->ad, [](Ad& a) { a.emit(a.onClicked); });
    return true;
}

bool AdsCore::pointerPressed(Vec2 pixel) {
    if (showing) {
        // A full-screen ad takes every tap: the close button, the ad itself, or nothing outside the panel.
        if (closeButtonRect(screen).contains(pixel))
            pressClose();
        else if (fullScreenPanelRect(screen).contains(pixel))
            pressAd();
        return true;
    }
    const auto onScreen = bannersOnScreen();
    // Walks backwards because later banners are drawn over earlier ones; where two overlap, only
    // the upper one gets the click.
    for (auto it = onScreen.rbegin(); it != onScreen.rend(); ++it) {
        const std::shared_ptr<BannerView>& banner = *it;
        if (!bannerRect(banner->size(), banner->position(), screen).contains(pixel)) continue;
        ++stats.clicks;
        log::info("sandbox ads: banner clicked (the sandbox opens no page)");
        // A click opens the advertiser's page over the app; the sandbox has none, so it closes at once.
        postTo(banner, [](Ad& a) { a.emit(a.onClicked); });
        postTo(banner, [](Ad& a) { a.emit(a.onOpened); });
        postTo(banner, [](Ad& a) { a.emit(a.onClosed); });
        return true;
    }
    return false;
}

void AdsCore::trackBanner(const std::shared_ptr<BannerView>& banner) {
    banners.erase(std::remove_if(banners.begin(), banners.end(), [](const auto& w) { return w.expired(); }),
                  banners.end());
    banners.push_back(banner);
}

void AdsCore::trackNativeAd(const std::shared_ptr<NativeAd>& ad) {
    nativeAds.erase(std::remove_if(nativeAds.begin(), nativeAds.end(), [](const auto& w) { return w.expired(); }),
                    nativeAds.end());
    nativeAds.push_back(ad);
}

bool AdsCore::nativeViewTapped(ObjectRef view) {
    // Newest first: while a fresh ad replaces the panel's content, the views belong to it.
    for (auto it = nativeAds.rbegin(); it != nativeAds.rend(); ++it)
        if (auto ad = it->lock(); ad && ad->viewTapped(view)) return true;
    return false;
}

// Returns owning pointers, so the banners stay alive while the caller loops over them.
std::vector<std::shared_ptr<BannerView>> AdsCore::bannersOnScreen() const {
    std::vector<std::shared_ptr<BannerView>> out;
    for (const auto& weak : banners)
        if (auto banner = weak.lock(); banner && banner->onScreen()) out.push_back(std::move(banner));
    return out;
}

}  // namespace rw::detail

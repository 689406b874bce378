/*
 * Carries ads through loading, showing and destruction, and delivers their events. startLoad asks
 * the SDK core for a fill, and the answer counts only if the ad still exists and its load
 * generation is unchanged. postEvent queues other events under a similar check. Callbacks hold
 * weak pointers, so a queued one does not keep an ad alive; ads must therefore be owned by a
 * shared_ptr.
 */
#include "platform/ads/ad.hpp"

#include "platform/ads/ads_core.hpp"
#include "platform/ads/banner_view.hpp"
#include "platform/ads/full_screen_ad.hpp"
#include "platform/core/log.hpp"

namespace rw {

const char* adKindName(AdKind kind) {
    switch (kind) {
        case AdKind::Banner: return "banner";
        case AdKind::Interstitial: return "interstitial";
        case AdKind::Rewarded: return "rewarded";
        case AdKind::RewardedInterstitial: return "rewarded interstitial";
        case AdKind::AppOpen: return "app-open";
        case AdKind::Native: return "native";
    }
    // Reached only by a value outside the enumerators; without a default case, compilers can warn
    // when a new kind is not handled.
    return "?";
}

bool isValidAdUnitId(const std::string& unitId) {
    if (unitId.empty() || unitId.size() > 256) return false;
    // Accepts '!' to '~' only. Bytes above 127 fail whether char is signed (negative, so below the
    // space) or unsigned (above '~').
    for (char c : unitId)
        if (c <= ' ' || c > '~') return false;
    return true;
}

Ad::Ad(std::weak_ptr<detail::AdsCore> core, AdKind kind, std::string unitId)
    : m_core(std::move(core)), m_kind(kind), m_unitId(std::move(unitId)) {}

void Ad::destroy() {
    m_state = AdState::Destroyed;
    // Makes a pending answer stale: a load started as generation 1 no longer matches once this is
    // 2.
    ++m_loadGeneration;
}

void Ad::clearHandlers() {
    onLoaded = nullptr;
    onFailedToLoad = nullptr;
    onOpened = nullptr;
    onClosed = nullptr;
    onFailedToShow = nullptr;
    onImpression = nullptr;
    onClicked = nullptr;
    onPaid = nullptr;
    clearOwnHandlers();
}

void Ad::startLoad(const AdRequest&, LoadFinished finished) {
    auto c = core();
    if (!c) {
        log::warn("sandbox ads: {} ad '{}' cannot load: the ads SDK is gone", adKindName(m_kind), m_unitId);
        return;
    }
    if (destroyed()) {
        log::warn("sandbox ads: load called on a destroyed {} ad", adKindName(m_kind));
        return;
    }
    // Failed, Loaded and Loading ads may load again; one that went on screen may not.
    if (m_state == AdState::Showing || m_state == AdState::Shown) {
        log::warn("sandbox ads: load called on a {} ad that was shown; create a new one", adKindName(m_kind));
        return;
    }
    m_state = AdState::Loading;
    const uint64_t generation = ++m_loadGeneration;
    // The default only raises the events; a kind passes its own `finished` to do more, as
    // BannerView::load does.
    if (!finished) {
        finished = [](Ad& ad, const std::optional<AdError>& error) {
            if (error)
                ad.emit(ad.onFailedToLoad, *error);
            else
                ad.emit(ad.onLoaded);
        };
    }
    c->requestFill(m_unitId, [self = weak_from_this(), generation, finished](const std::optional<AdError>& error) {
        auto ad = self.lock();
        if (!ad || ad->m_loadGeneration != generation) return;  // let go of, destroyed or reloaded meanwhile
        // Set before `finished` runs, so isLoaded() is already true inside an onLoaded handler.
        ad->m_state = error ? AdState::Failed : AdState::Loaded;
        finished(*ad, error);
    });
}

void Ad::postEvent(std::function<void(Ad&)> event) {
    auto c = core();
    if (!c) return;
    c->post([self = weak_from_this(), event = std::move(event)] {
        auto ad = self.lock();
        // Checked at delivery, not at queueing, because the ad may be destroyed in between.
        if (ad && !ad->destroyed()) event(*ad);
    });
}

void FullScreenAd::present() {
    auto c = core();
    if (!c) {
        log::warn("sandbox ads: {} ad '{}' cannot show: the ads SDK is gone", adKindName(kind()), unitId());
        return;
    }
    // shared_from_this throws std::bad_weak_ptr if no shared_ptr owns this ad.
    c->present(std::static_pointer_cast<FullScreenAd>(shared_from_this()));
}

void BannerView::load(const AdRequest& request) {
    // Each load may count one impression of its own.
    m_impressionCounted = false;
    startLoad(request, [](Ad& ad, const std::optional<AdError>& error) {
        auto& banner = static_cast<BannerView&>(ad);
        if (error) {
            banner.emit(banner.onFailedToLoad, *error);
            return;
        }
        banner.emit(banner.onLoaded);
        banner.countImpression();
    });
}

void BannerView::show() {
    m_visible = true;
    countImpression();
}

// Tried after a finished load and after show(), since either may be the step that puts the banner
// on screen. The flag is set before queueing, so a repeated show() adds no second pair of events.
void BannerView::countImpression() {
    if (m_impressionCounted || !onScreen()) return;
    m_impressionCounted = true;
    postEvent([](Ad& ad) { static_cast<BannerView&>(ad).emit(ad.onImpression); });
    postEvent([](Ad& ad) { static_cast<BannerView&>(ad).emit(ad.onPaid, AdValue{}); });
}

}  // namespace rw

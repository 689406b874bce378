/*
 * Supplies native ads with pictures drawn in code and turns view registrations and taps into ad
 * events. A loader asks the shared core for a fill; the answer comes back through a callback that
 * either reports the error or builds an ad, marks it loaded, makes it known to the core and hands
 * it to the game. From then on the ad itself posts its events: impression and payment at the first
 * registered view, a click at each tap on a registered one.
 */
#include "platform/ads/native_ad.hpp"

#include <cmath>

#include "platform/ads/ads_core.hpp"
#include "platform/core/log.hpp"

namespace rw {
namespace {

// Ids of the sandbox's own pictures: far above the small counters the toolkits hand out.
constexpr uint64_t iconImageId = 0xAD5A'0000'0000'0001ull;
constexpr uint64_t adChoicesImageId = 0xAD5A'0000'0000'0002ull;

// Samples the shape at pixel centres, so with side 64 the first pixel is tested at 0.5 / 64, about
// 0.008. Colour channels must lie in 0..1; the cast truncates, so 0.95 is stored as 242.
Image2D makeImage(uint64_t id, int side, bool (*inside)(float, float), Color ink, Color paper) {
    Image2D image;
    image.id = id;
    image.width = image.height = side;
    image.rgba.resize(size_t(side) * side * 4);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const float u = (x + 0.5f) / side, v = (y + 0.5f) / side;
            const Color c = inside(u, v) ? ink : paper;
            uint8_t* px = &image.rgba[(size_t(y) * side + x) * 4];
            px[0] = uint8_t(c.r * 255);
            px[1] = uint8_t(c.g * 255);
            px[2] = uint8_t(c.b * 255);
            px[3] = uint8_t(c.a * 255);
        }
    }
    return image;
}

// A road cone on a light tile, and the small "i in a triangle" of ad choices.
bool coneShape(float u, float v) { return v > 0.15f && v < 0.85f && std::abs(u - 0.5f) < 0.1f + 0.3f * (v - 0.15f); }
// A right triangle that widens downwards: at v = 0.6 it covers u from 0.2 to 0.6.
bool choicesShape(float u, float v) { return v > 0.2f && u > 0.2f && u < 0.2f + (v - 0.2f) * 1.0f; }

}  // namespace

NativeAd::NativeAd(std::weak_ptr<detail::AdsCore> core, std::string unitId)
    : Ad(std::move(core), AdKind::Native, std::move(unitId)),
      m_headline("Sandbox native ad"),
      m_callToAction("Install"),
      m_advertiser("Sandbox Advertiser") {}

const Image2D& NativeAd::iconTexture() const {
    // Drawn once on the first call and shared by all native ads, so the returned reference
    // outlives the ad it was asked from.
    static const Image2D icon = makeImage(iconImageId, 64, coneShape, {0.95f, 0.45f, 0.1f, 1}, {0.93f, 0.93f, 0.9f, 1});
    return icon;
}

const Image2D& NativeAd::adChoicesLogoTexture() const {
    static const Image2D logo = makeImage(adChoicesImageId, 16, choicesShape, {0.2f, 0.6f, 0.9f, 1}, {1, 1, 1, 0});
    return logo;
}

void NativeAd::registerView(NativeAssetView asset, ObjectRef view) {
    // The slot is written before the early return, so a later call can still replace a view after
    // the impression has been counted.
    m_views[int(asset)] = view;
    if (m_impressionCounted || destroyed()) return;
    m_impressionCounted = true;
    postEvent([](Ad& ad) { static_cast<NativeAd&>(ad).emit(ad.onImpression); });
    postEvent([](Ad& ad) { static_cast<NativeAd&>(ad).emit(ad.onPaid, AdValue{}); });
}

ObjectRef NativeAd::registeredView(NativeAssetView asset) const { return m_views[int(asset)]; }

bool NativeAd::viewTapped(ObjectRef view) {
    if (view.isNone() || destroyed()) return false;
    for (const ObjectRef& registered : m_views) {
        // The scan stops at the first match, so one view registered for two assets still yields a
        // single click per tap.
        if (registered != view) continue;
        if (auto c = core()) ++c->stats.clicks;
        log::info("sandbox ads: native ad clicked (the sandbox opens no page)");
        postEvent([](Ad& ad) { static_cast<NativeAd&>(ad).emit(ad.onClicked); });
        return true;
    }
    return false;
}

void NativeAdLoader::loadAd(const AdRequest&) {
    auto c = m_core.lock();
    if (!c) {
        log::warn("sandbox ads: native ad loader '{}' cannot load: the ads SDK is gone", m_unitId);
        return;
    }
    // Only a weak reference travels with the request: a loader dropped before the answer gets
    // neither callback.
    c->requestFill(m_unitId, [self = weak_from_this()](const std::optional<AdError>& error) {
        auto loader = self.lock();
        if (!loader) return;
        if (error) {
            // The handler is copied first, so it may replace or clear the loader's own member
            // while it runs.
            auto handler = loader->onFailedToLoad;
            if (handler) handler(*error);
            return;
        }
        auto ad = std::make_shared<NativeAd>(loader->m_core, loader->m_unitId);
        ad->m_state = AdState::Loaded;
        if (auto core = loader->m_core.lock()) core->trackNativeAd(ad);
        auto handler = loader->onNativeAdLoaded;
        if (handler) handler(std::move(ad));
    });
}

}  // namespace rw

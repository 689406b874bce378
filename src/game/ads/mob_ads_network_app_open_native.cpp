// MobAdsNetwork's app-open ad, fresh for four hours after it loads, and its native ad, whose assets the
// per-frame work shows in the game's own panel.
#include "game/ads/mob_ads_network.hpp"

#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/ui/ui_canvas.hpp"
#include "platform/ui/ui_raw_image.hpp"
#include "platform/ui/ui_text.hpp"

namespace {
// An ad of exactly this age counts as stale, since IsAdAvailable() compares with less-than.
constexpr double appOpenFreshHours = 4;
constexpr double nativeRetrySeconds = 5;

// A view left unset is allowed (that asset is not shown); one that is set must carry its widget.
template <class Widget>
void needWidget(const rw::World& world, const char* field, rw::ObjectRef view, const char* widget,
                rw::ContractReport& report) {
    // A null object passes here; nativeView() reports a reference to a missing object when the ad
    // is shown.
    const rw::GameObject* o = world.get(view);
    if (o && !o->getComponent<Widget>()) report.breach(std::string(field) + ": '" + o->name() + "' has no " + widget);
}
}  // namespace

void MobAdsNetwork::LoadAppOpenAd() {
    rw::SandboxAds* ads = sdk();
    if (!ads) return;
    // The held ad is given up before its successor is requested, so IsAdAvailable() is false until
    // OnAppOpenAdLoaded() stores a new one.
    if (OpenAppAd) {
        OpenAppAd->destroy();
        OpenAppAd.reset();
    }
    ads->loadAppOpen(AppOpenId, rw::ScreenOrientation::Portrait, CreateAdRequest(),
                     handler(&MobAdsNetwork::OnAppOpenAdLoaded));
}

void MobAdsNetwork::OnAppOpenAdLoaded(std::shared_ptr<rw::AppOpenAd> ad, const std::optional<rw::AdError>& error) {
    // Success needs both no error and an ad; otherwise OpenAppAd and loadTime are left untouched.
    if (error || !ad) {
        rw::log::debug("Failed to load the ad. (reason: {})", error ? error->message : std::string("no ad"));
        return;
    }
    OpenAppAd = std::move(ad);
    OpenAppAd->onClosed = handler(&MobAdsNetwork::HandleAppOpenDismissed);
    OpenAppAd->onFailedToShow = handler(&MobAdsNetwork::HandleAppOpenFailedToPresent);
    OpenAppAd->onOpened = handler(&MobAdsNetwork::HandleAppOpenPresented);
    OpenAppAd->onImpression = handler(&MobAdsNetwork::HandleAppOpenImpression);
    // Freshness counts from arrival, on the same SDK clock that IsAdAvailable() reads; with a
    // different clock the difference would mean nothing.
    loadTime = sdk()->utcSeconds();
}

bool MobAdsNetwork::IsAdAvailable() const {
    // Asks the engine directly because sdk() may set its report flag and so cannot be called from
    // a const method.
    const rw::SandboxAds* ads = engine().system<rw::SandboxAds>();
    // With loadTime 10000, a reading of 24399 gives 14399 / 3600, just under 4, and the ad may be
    // shown; 24400 gives exactly 4 and it may not.
    return OpenAppAd && ads && (ads->utcSeconds() - loadTime) / 3600 < appOpenFreshHours;
}

void MobAdsNetwork::ShowAppOpenAd() {
    // A stale or missing ad is skipped without a message, and no load starts here. isShowingAd
    // stops a second show while one is open.
    if (IsAdAvailable() && !isShowingAd) OpenAppAd->show();
}

void MobAdsNetwork::HandleAppOpenDismissed() {
    rw::log::debug("Closed app open ad");
    isShowingAd = false;
    // Requests a replacement for the dismissed ad at once, so that a later ShowAppOpenAd() can
    // find a fresh one.
    LoadAppOpenAd();
}

void MobAdsNetwork::HandleAppOpenFailedToPresent(const rw::AdError& error) {
    rw::log::debug("Failed to present the ad (reason: {})", error.message);
}

void MobAdsNetwork::HandleAppOpenPresented() {
    rw::log::debug("Displayed app open ad");
    isShowingAd = true;
}

void MobAdsNetwork::HandleAppOpenImpression() { rw::log::debug("Recorded ad impression"); }

void MobAdsNetwork::RequestNativeAd() {
    rw::SandboxAds* ads = sdk();
    if (!ads) return;
    // The member keeps the loader alive while its load runs; a repeated request replaces it.
    m_nativeAdLoader = ads->createNativeAdLoader(NativeId);
    m_nativeAdLoader->onNativeAdLoaded = handler(&MobAdsNetwork::HandleNativeAdLoaded);
    m_nativeAdLoader->onFailedToLoad = handler(&MobAdsNetwork::HandleNativeAdFailedToLoad);
    m_nativeAdLoader->loadAd(CreateAdRequest());
}

void MobAdsNetwork::HandleNativeAdLoaded(std::shared_ptr<rw::NativeAd> ad) {
    rw::log::debug("Native ad loaded.");
    nativeAd = std::move(ad);
    // Only flags the ad; the next update() puts it on the views. Two ads arriving before that
    // frame leave just the later one to show.
    nativeAdLoaded = true;
}

void MobAdsNetwork::HandleNativeAdFailedToLoad(const rw::AdError& error) {
    rw::log::debug("Native ad failed to load: {}", error.message);
    // Asking again at once would spin for ever on a network that never fills: one retry waits at a time.
    if (networkReachable() && initialized && !m_nativeRetryPending) {
        // Set before the routine starts, so another failure within the wait finds it and starts no
        // second retry.
        m_nativeRetryPending = true;
        startRoutine(RetryNativeAd());
    }
}

rw::Routine MobAdsNetwork::RetryNativeAd() {
    co_await rw::waitRealSeconds(nativeRetrySeconds);
    // Cleared before the request, since a failure of that request must be able to start the next
    // retry.
    m_nativeRetryPending = false;
    RequestNativeAd();
}

void MobAdsNetwork::update() {
    if (!nativeAdLoaded) return;
    // Cleared first so that a loaded ad fills the views once and not on every frame.
    nativeAdLoaded = false;
    if (!nativeAd) return;
    // The pictures share the ad's ownership: they stay valid while the views show them, even once a newer
    // ad has replaced this one in nativeAd.
    showNativeImage(adIcon, "adIcon", std::shared_ptr<const rw::Image2D>(nativeAd, &nativeAd->iconTexture()));
    showNativeImage(adChoices, "adChoices",
                    std::shared_ptr<const rw::Image2D>(nativeAd, &nativeAd->adChoicesLogoTexture()));
    showNativeText(adHeadline, "adHeadline", nativeAd->headlineText());
    showNativeText(adAdvertiser, "adAdvertiser", nativeAd->advertiserText());
    showNativeText(adCallToAction, "adCallToAction", nativeAd->callToActionText());
    nativeAd->registerView(rw::NativeAssetView::Icon, adIcon);
    nativeAd->registerView(rw::NativeAssetView::AdChoicesLogo, adChoices);
    nativeAd->registerView(rw::NativeAssetView::Headline, adHeadline);
    nativeAd->registerView(rw::NativeAssetView::CallToAction, adCallToAction);
    nativeAd->registerView(rw::NativeAssetView::Advertiser, adAdvertiser);
    // Activated last, when the texts and pictures have already been handed to their views.
    if (rw::GameObject* panel = world().get(adNativePanel)) panel->setActive(true);
}

template <class Widget>
Widget* MobAdsNetwork::nativeView(rw::ObjectRef view, const char* field, const char* widget) {
    if (view.isNone()) return nullptr;  // a panel without this view simply does not show the asset
    rw::GameObject* o = world().get(view);
    if (!o) {
        rw::log::error("MobAdsNetwork: {} refers to an object that is gone", field);
        return nullptr;
    }
    auto* w = o->getComponent<Widget>();
    // An object without the widget is logged and null is still returned; the two show helpers then
    // skip just this asset.
    if (!w) rw::log::error("MobAdsNetwork: {} '{}' has no {} to show the native ad in", field, o->name(), widget);
    return w;
}

void MobAdsNetwork::showNativeImage(rw::ObjectRef view, const char* field, std::shared_ptr<const rw::Image2D> image) {
    if (auto* raw = nativeView<rw::UiRawImage>(view, field, "UiRawImage")) raw->texture = std::move(image);
}

void MobAdsNetwork::showNativeText(rw::ObjectRef view, const char* field, const std::string& text) {
    if (auto* label = nativeView<rw::UiText>(view, field, "UiText")) label->setText(text);
}

void MobAdsNetwork::checkNativeViews(const MobAdsNetwork& m, rw::ContractReport& report) {
    const rw::World& w = m.world();
    // The quoted names serve only the report text, while the template argument decides which
    // widget is looked for, so the two must be kept in step by hand.
    needWidget<rw::UiCanvas>(w, "nativeAdCanvas", m.nativeAdCanvas, "UiCanvas", report);
    needWidget<rw::UiRawImage>(w, "adIcon", m.adIcon, "UiRawImage", report);
    needWidget<rw::UiRawImage>(w, "adChoices", m.adChoices, "UiRawImage", report);
    needWidget<rw::UiText>(w, "adHeadline", m.adHeadline, "UiText", report);
    needWidget<rw::UiText>(w, "adCallToAction", m.adCallToAction, "UiText", report);
    needWidget<rw::UiText>(w, "adAdvertiser", m.adAdvertiser, "UiText", report);
}

void MobAdsNetwork::ShowNativeAd() { setNativeCanvasEnabled(true); }
void MobAdsNetwork::HideNativeAd() { setNativeCanvasEnabled(false); }

void MobAdsNetwork::setNativeCanvasEnabled(bool on) {
    // This switches the canvas alone and loads no ad; adNativePanel is a separate reference, which
    // start() turns off and update() turns on.
    rw::GameObject* canvasObject = world().get(nativeAdCanvas);
    rw::UiCanvas* canvas = canvasObject ? canvasObject->getComponent<rw::UiCanvas>() : nullptr;
    if (!canvas) {
        rw::log::error("MobAdsNetwork: nativeAdCanvas is not set to an object with a UiCanvas");
        return;
    }
    canvas->setEnabled(on);
}

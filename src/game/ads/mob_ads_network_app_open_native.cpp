// MobAdsNetwork's app-open ad, fresh for four hours after it loads, and its native ad, whose assets the
// per-frame work copies into the game's own panel.
#include "game/ads/mob_ads_network.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"

namespace {
constexpr double appOpenFreshHours = 4;
constexpr double nativeRetrySeconds = 5;
}  // namespace

void MobAdsNetwork::LoadAppOpenAd() {
    rw::SandboxAds* ads = sdk();
    if (!ads) return;
    if (OpenAppAd) {
        OpenAppAd->destroy();
        OpenAppAd.reset();
    }
    ads->loadAppOpen(AppOpenId, rw::ScreenOrientation::Portrait, CreateAdRequest(),
                     handler(&MobAdsNetwork::OnAppOpenAdLoaded));
}

void MobAdsNetwork::OnAppOpenAdLoaded(std::shared_ptr<rw::AppOpenAd> ad, const std::optional<rw::AdError>& error) {
    if (error || !ad) {
        rw::log::info("Failed to load the ad. (reason: {})", error ? error->message : std::string("no ad"));
        return;
    }
    OpenAppAd = std::move(ad);
    OpenAppAd->onClosed = handler(&MobAdsNetwork::HandleAppOpenDismissed);
    OpenAppAd->onFailedToShow = handler(&MobAdsNetwork::HandleAppOpenFailedToPresent);
    OpenAppAd->onOpened = handler(&MobAdsNetwork::HandleAppOpenPresented);
    OpenAppAd->onImpression = handler(&MobAdsNetwork::HandleAppOpenImpression);
    loadTime = sdk()->utcSeconds();
}

bool MobAdsNetwork::IsAdAvailable() const {
    const rw::SandboxAds* ads = engine().system<rw::SandboxAds>();
    return OpenAppAd && ads && (ads->utcSeconds() - loadTime) / 3600 < appOpenFreshHours;
}

void MobAdsNetwork::ShowAppOpenAd() {
    if (IsAdAvailable() && !isShowingAd) OpenAppAd->show();
}

void MobAdsNetwork::HandleAppOpenDismissed() {
    rw::log::info("Closed app open ad");
    isShowingAd = false;
    LoadAppOpenAd();
}

void MobAdsNetwork::HandleAppOpenFailedToPresent(const rw::AdError& error) {
    rw::log::info("Failed to present the ad (reason: {})", error.message);
}

void MobAdsNetwork::HandleAppOpenPresented() {
    rw::log::info("Displayed app open ad");
    isShowingAd = true;
}

void MobAdsNetwork::HandleAppOpenImpression() { rw::log::info("Recorded ad impression"); }

void MobAdsNetwork::RequestNativeAd() {
    rw::SandboxAds* ads = sdk();
    if (!ads) return;
    m_nativeAdLoader = ads->createNativeAdLoader(NativeId);
    m_nativeAdLoader->onNativeAdLoaded = handler(&MobAdsNetwork::HandleNativeAdLoaded);
    m_nativeAdLoader->onFailedToLoad = handler(&MobAdsNetwork::HandleNativeAdFailedToLoad);
    m_nativeAdLoader->loadAd(CreateAdRequest());
}

void MobAdsNetwork::HandleNativeAdLoaded(std::shared_ptr<rw::NativeAd> ad) {
    rw::log::info("Native ad loaded.");
    nativeAd = std::move(ad);
    nativeAdLoaded = true;
}

void MobAdsNetwork::HandleNativeAdFailedToLoad(const rw::AdError& error) {
    rw::log::info("Native ad failed to load: {}", error.message);
    // Asking again at once would spin for ever on a network that never fills: one retry waits at a time.
    if (networkReachable() && initialized && !m_nativeRetryPending) {
        m_nativeRetryPending = true;
        startRoutine(RetryNativeAd());
    }
}

rw::Routine MobAdsNetwork::RetryNativeAd() {
    co_await rw::waitRealSeconds(nativeRetrySeconds);
    m_nativeRetryPending = false;
    RequestNativeAd();
}

void MobAdsNetwork::update() {
    if (!nativeAdLoaded) return;
    nativeAdLoaded = false;
    if (!nativeAd) return;
    nativeAdContent = {&nativeAd->iconTexture(), &nativeAd->adChoicesLogoTexture(), nativeAd->headlineText(),
                       nativeAd->callToActionText(), nativeAd->advertiserText()};
    nativeAd->registerView(rw::NativeAssetView::Icon, adIcon);
    nativeAd->registerView(rw::NativeAssetView::AdChoicesLogo, adChoices);
    nativeAd->registerView(rw::NativeAssetView::Headline, adHeadline);
    nativeAd->registerView(rw::NativeAssetView::CallToAction, adCallToAction);
    nativeAd->registerView(rw::NativeAssetView::Advertiser, adAdvertiser);
    if (rw::GameObject* panel = world().get(adNativePanel)) panel->setActive(true);
}

void MobAdsNetwork::ShowNativeAd() { setNativeCanvasEnabled(true); }
void MobAdsNetwork::HideNativeAd() { setNativeCanvasEnabled(false); }

void MobAdsNetwork::setNativeCanvasEnabled(bool on) {
    rw::GameObject* canvasObject = world().get(nativeAdCanvas);
    rw::Component* canvas = canvasObject ? canvasObject->getComponent("Canvas") : nullptr;
    if (!canvas) {
        rw::log::error("MobAdsNetwork: nativeAdCanvas is not set to an object with a Canvas component");
        return;
    }
    canvas->setEnabled(on);
}

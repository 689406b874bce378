/*
 * Brings the ads SDK up, issues the first request for each ad kind in use, and runs the two
 * banners. Control goes from awake(), which claims the single instance and fills empty
 * identifiers, to start() and InitializeAds(), which waits for a network;
 * OnInitializationComplete() then sends the requests. SDK results come back through handler()
 * callbacks that hold the manager weakly. The banner statuses record the game's last wish, so a
 * show or hide made before a banner has loaded is carried out when it loads.
 */
#include "game/ads/mob_ads_network.hpp"

#include "game/ads/ad_unit_settings.hpp"
#include "platform/ads/url_query.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/device/device.hpp"

rw::Weak<MobAdsNetwork> MobAdsNetwork::instance;

void MobAdsNetwork::describe(rw::TypeBuilder<MobAdsNetwork>& t) {
    t.enumField("statusOfBanner", &MobAdsNetwork::statusOfBanner, {"Show", "Hide"})
        .enumField("statusOfCustomBanner", &MobAdsNetwork::statusOfCustomBanner, {"Show", "Hide"})
        .field("nativeAdCanvas", &MobAdsNetwork::nativeAdCanvas)
        .field("BannerID", &MobAdsNetwork::BannerID)
        .field("CustomBannerID", &MobAdsNetwork::CustomBannerID)
        .field("RewardedVideoId", &MobAdsNetwork::RewardedVideoId)
        .field("RewardedInterstitialId", &MobAdsNetwork::RewardedInterstitialId)
        .field("AppOpenId", &MobAdsNetwork::AppOpenId)
        .field("NativeId", &MobAdsNetwork::NativeId)
        .field("PackageName", &MobAdsNetwork::PackageName)
        .field("InterstitialIds", &MobAdsNetwork::InterstitialIds)
        .field("bannerUsed", &MobAdsNetwork::bannerUsed)
        .field("customBannerUsed", &MobAdsNetwork::customBannerUsed)
        .field("intersitialUsed", &MobAdsNetwork::intersitialUsed)
        .field("rewardedAdUsed", &MobAdsNetwork::rewardedAdUsed)
        .field("rewardedInterstitialUsed", &MobAdsNetwork::rewardedInterstitialUsed)
        .field("appOpenAdUsed", &MobAdsNetwork::appOpenAdUsed)
        .field("nativeAdUsed", &MobAdsNetwork::nativeAdUsed)
        .field("adNativePanel", &MobAdsNetwork::adNativePanel)
        .field("adIcon", &MobAdsNetwork::adIcon)
        .field("adChoices", &MobAdsNetwork::adChoices)
        .field("adHeadline", &MobAdsNetwork::adHeadline)
        .field("adCallToAction", &MobAdsNetwork::adCallToAction)
        .field("adAdvertiser", &MobAdsNetwork::adAdvertiser)
        .method("InitializeAds", &MobAdsNetwork::InitializeAds)
        .method("RequestBanner", &MobAdsNetwork::RequestBanner)
        .method("ShowBanner", &MobAdsNetwork::ShowBanner)
        .method("HideBanner", &MobAdsNetwork::HideBanner)
        .method("RequestCustomBanner", &MobAdsNetwork::RequestCustomBanner)
        .method("ShowCustomBanner", &MobAdsNetwork::ShowCustomBanner)
        .method("HideCustomBanner", &MobAdsNetwork::HideCustomBanner)
        .method("RateUs", &MobAdsNetwork::RateUs)
        .method("LoadInterstitial", static_cast<void (MobAdsNetwork::*)()>(&MobAdsNetwork::LoadInterstitial))
        .method("ShowInterstitial", &MobAdsNetwork::ShowInterstitial)
        .method("CreateAndLoadRewardedAd", &MobAdsNetwork::CreateAndLoadRewardedAd)
        .method("ShowRewardedVideo", &MobAdsNetwork::ShowRewardedVideo)
        .method("CreateAndLoadRewardedInterstitialAd", &MobAdsNetwork::CreateAndLoadRewardedInterstitialAd)
        .method("ShowRewardedInterstitialAd", &MobAdsNetwork::ShowRewardedInterstitialAd)
        .method("LoadAppOpenAd", &MobAdsNetwork::LoadAppOpenAd)
        .method("ShowAppOpenAd", &MobAdsNetwork::ShowAppOpenAd)
        .method("RequestNativeAd", &MobAdsNetwork::RequestNativeAd)
        .method("ShowNativeAd", &MobAdsNetwork::ShowNativeAd)
        .method("HideNativeAd", &MobAdsNetwork::HideNativeAd)
        .check([](const MobAdsNetwork& m, rw::ContractReport& report) {
            checkUnits(m, report);
            checkNativeViews(m, report);
        });
}

void MobAdsNetwork::checkUnits(const MobAdsNetwork& m, rw::ContractReport& report) {
    // Empty fields take the settings' units; a unit written in the scene must be one the SDK accepts.
    auto check = [&](const char* field, const std::string& unit) {
        if (!unit.empty() && !rw::isValidAdUnitId(unit))
            report.breach(std::string("'") + field + "' is not a valid ad unit identifier");
    };
    check("BannerID", m.BannerID);
    check("CustomBannerID", m.CustomBannerID);
    check("RewardedVideoId", m.RewardedVideoId);
    check("RewardedInterstitialId", m.RewardedInterstitialId);
    check("AppOpenId", m.AppOpenId);
    check("NativeId", m.NativeId);
    // Unlike the single fields, an empty entry here is not skipped, because awake() fills in the
    // list only as a whole.
    for (const std::string& unit : m.InterstitialIds)
        if (!rw::isValidAdUnitId(unit)) report.breach("an entry of 'InterstitialIds' is not a valid ad unit identifier");
}

void MobAdsNetwork::awake() {
    // A later copy loses the claim and returns before its fields are filled in.
    if (!rw::claimSingleInstance(instance, this)) return;
    const AdUnitSettings* settings = engine().service<AdUnitSettings>();
    if (!settings) return;
    // Each pair joins a field to its settings value by address, so the loop can write the field in
    // place. A value set in the scene wins: with BannerID empty and CustomBannerID set, only
    // BannerID is replaced.
    for (auto [field, fallback] : {std::pair{&BannerID, &settings->BannerID},
                                   {&CustomBannerID, &settings->CustomBannerID},
                                   {&RewardedVideoId, &settings->RewardedVideoId},
                                   {&RewardedInterstitialId, &settings->RewardedInterstitialId},
                                   {&AppOpenId, &settings->AppOpenId},
                                   {&NativeId, &settings->NativeId},
                                   {&PackageName, &settings->PackageName}})
        if (field->empty()) *field = *fallback;
    // The list is replaced whole or not at all: a single entry in the scene keeps out all of the
    // settings' units.
    if (InterstitialIds.empty()) InterstitialIds = settings->InterstitialIds;
}

void MobAdsNetwork::start() {
    if (!initialized) {
        if (PackageName.empty())
            rw::log::error("Enter a valid package name in inspector view!");
        else
            rw::log::debug("Package Name IS :{}", PackageName);
    }
    interstitialCounter = 0;
    // The panel stays hidden until update() has filled it with a loaded native ad.
    if (rw::GameObject* panel = world().get(adNativePanel)) panel->setActive(false);
    InitializeAds();
}

rw::SandboxAds* MobAdsNetwork::sdk() {
    rw::SandboxAds* ads = engine().system<rw::SandboxAds>();
    // The flag limits this to one log line, which matters because each offline retry comes through
    // here again.
    if (!ads && !m_missingSdkReported) {
        m_missingSdkReported = true;
        rw::log::error("MobAdsNetwork: the engine runs without the ads SDK; the game goes on without ads");
    }
    return ads;
}

bool MobAdsNetwork::networkReachable() {
    rw::SandboxAds* ads = sdk();
    // A missing SDK counts as no network, so a true result also means that sdk() is not null;
    // InitializeAds() relies on that when it uses the pointer unchecked.
    return ads && ads->reachability() != rw::Reachability::None;
}

// Static because it runs when the manager that asked for the event no longer exists.
void MobAdsNetwork::reportLateEvent() {
    rw::log::info("MobAdsNetwork: an ad event arrived after its manager was removed; ignored");
}

void MobAdsNetwork::InitializeAds() {
    // The flag is set in OnInitializationComplete(), so this return applies once the SDK has
    // answered, not while its answer is pending.
    if (initialized) return;
    if (networkReachable()) {
        sdk()->initialize(handler(&MobAdsNetwork::OnInitializationComplete));
        sdk()->setAppPauseOnBackground(true);
    } else {
        startRoutine(InitializeAdsWhenOnline());
    }
}

// Retries by calling InitializeAds(), which starts this routine again while the network is still
// away. With the first attempt at 0 s and the network back at 12 s, the attempts at about 5 s and
// 10 s fail and the one at 15 s reaches the SDK.
rw::Routine MobAdsNetwork::InitializeAdsWhenOnline() {
    // One waiter at a time: a further InitializeAds() call during the wait ends in the other
    // branch, so the attempts do not multiply.
    if (!initializedCalled) {
        initializedCalled = true;
        co_await rw::waitRealSeconds(5);
        // Cleared before the call, because a still offline InitializeAds() starts a new routine,
        // which would take the other branch and end the retries if the flag were still set.
        initializedCalled = false;
        InitializeAds();
    } else {
        co_await rw::waitSeconds(0);  // a retry is pending already
    }
}

void MobAdsNetwork::OnInitializationComplete(const rw::InitializationStatus&) {
    // Set before the requests so that show and hide calls, which test it, take effect from here
    // on.
    initialized = true;
    if (bannerUsed) RequestBanner();
    if (customBannerUsed) RequestCustomBanner();
    if (intersitialUsed) LoadInterstitial(0);
    if (rewardedAdUsed) CreateAndLoadRewardedAd();
    if (rewardedInterstitialUsed) CreateAndLoadRewardedInterstitialAd();
    if (appOpenAdUsed) LoadAppOpenAd();
    if (nativeAdUsed) RequestNativeAd();
}

void MobAdsNetwork::RequestBanner() {
    rw::SandboxAds* ads = sdk();
    if (!ads) return;
    // The old view is destroyed explicitly, since bannerView shares ownership and resetting it
    // alone would not end a view also held elsewhere.
    if (bannerView) {
        bannerView->destroy();
        bannerView.reset();
    }
    bannerView = ads->createBanner(BannerID, rw::AdSize::banner(), rw::AdPosition::Top);
    // Handlers are attached before load() so that no result can arrive unheard.
    bannerView->onLoaded = handler(&MobAdsNetwork::HandleAdLoaded);
    bannerView->onFailedToLoad = handler(&MobAdsNetwork::HandleAdFailedToLoad);
    bannerView->onOpened = handler(&MobAdsNetwork::HandleAdOpened);
    bannerView->onClosed = handler(&MobAdsNetwork::HandleAdClosed);
    bannerView->load(CreateAdRequest());
}

// Records the wish first, so it survives a call made too early. Before initialisation nothing else
// happens; afterwards a missing view is requested, and HandleAdLoaded() comes back here once it
// has loaded, this time finding the view and showing it.
void MobAdsNetwork::ShowBanner() {
    statusOfBanner = BannerStatus::Show;
    if (!initialized) return;
    if (bannerView)
        bannerView->show();
    else
        RequestBanner();
}

void MobAdsNetwork::HideBanner() {
    // Stored even when there is nothing to hide: if a load is under way, HandleAdLoaded() reads it
    // and hides the banner on arrival.
    statusOfBanner = BannerStatus::Hide;
    if (initialized && bannerView) bannerView->hide();
}

// Works in the same order as RequestBanner(), but with its own handlers, so that its arrival
// follows statusOfCustomBanner and not the top banner's status.
void MobAdsNetwork::RequestCustomBanner() {
    rw::SandboxAds* ads = sdk();
    if (!ads) return;
    if (customBannerView) {
        customBannerView->destroy();
        customBannerView.reset();
    }
    customBannerView = ads->createBanner(CustomBannerID, rw::AdSize::mediumRectangle(), rw::AdPosition::BottomLeft);
    customBannerView->onLoaded = handler(&MobAdsNetwork::HandleCustomAdLoaded);
    customBannerView->onFailedToLoad = handler(&MobAdsNetwork::HandleCustomAdFailedToLoad);
    customBannerView->onOpened = handler(&MobAdsNetwork::HandleCustomAdOpened);
    customBannerView->onClosed = handler(&MobAdsNetwork::HandleCustomAdClosed);
    customBannerView->load(CreateAdRequest());
}

void MobAdsNetwork::ShowCustomBanner() {
    statusOfCustomBanner = BannerStatus::Show;
    if (!initialized) return;
    if (customBannerView)
        customBannerView->show();
    else
        RequestCustomBanner();
}

void MobAdsNetwork::HideCustomBanner() {
    statusOfCustomBanner = BannerStatus::Hide;
    if (initialized && customBannerView) customBannerView->hide();
}

void MobAdsNetwork::HandleAdLoaded() {
    rw::log::debug("HandleAdLoaded event received");
    // The status may have changed since the request, so it is read only now. bannerView is set by
    // this time, so ShowBanner() shows it and does not request another.
    if (statusOfBanner == BannerStatus::Hide)
        HideBanner();
    else
        ShowBanner();
}

void MobAdsNetwork::HandleAdFailedToLoad(const rw::AdError& error) {
    rw::log::debug("HandleFailedToReceiveAd event received with message: {}", error.message);
}

void MobAdsNetwork::HandleAdOpened() { rw::log::debug("HandleAdOpened event received"); }
void MobAdsNetwork::HandleAdClosed() { rw::log::debug("HandleAdClosed event received"); }

void MobAdsNetwork::HandleCustomAdLoaded() {
    rw::log::debug("HandleAdLoaded event received");
    if (statusOfCustomBanner == BannerStatus::Hide)
        HideCustomBanner();
    else
        ShowCustomBanner();
}

void MobAdsNetwork::HandleCustomAdFailedToLoad(const rw::AdError& error) {
    rw::log::debug("HandleFailedToReceiveAd event received with message: {}", error.message);
}

void MobAdsNetwork::HandleCustomAdOpened() { rw::log::debug("HandleAdOpened event received"); }
void MobAdsNetwork::HandleCustomAdClosed() { rw::log::debug("HandleAdClosed event received"); }

std::string MobAdsNetwork::storeAddress() const {
    const AdUnitSettings* settings = engine().service<AdUnitSettings>();
    // Without the settings service the base is empty; RateUs() rules that case out before it opens
    // the link.
    const std::string base = settings ? settings->StoreDetailsAddress : std::string();
    return rw::addressWithQuery(base, {{"id", PackageName}});
}

void MobAdsNetwork::RateUs() {
    const AdUnitSettings* settings = engine().service<AdUnitSettings>();
    rw::Device* device = engine().service<rw::Device>();
    if (!settings || settings->StoreDetailsAddress.empty() || !device) {
        rw::log::error("MobAdsNetwork: no store address in the ad settings or no device; the store page cannot open");
        return;
    }
    device->openUrl(storeAddress());
}

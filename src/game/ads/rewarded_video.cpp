/*
 * Loads one rewarded ad for the whole process and logs its events. The first component to start
 * picks the unit, then asks for the load after a delay; components that start later return at
 * once. Because the ad is static, ShowRewardedAd works from whichever component calls it. Closing
 * the ad only logs, so a further ad needs another call of CreateAndLoadRewardedAd.
 */
#include "game/ads/rewarded_video.hpp"

#include "game/ads/ad_unit_settings.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"

std::string RewardedVideo::AndroidRewardedVideoID;
std::string RewardedVideo::RewardedInterstitialFinal;
std::string RewardedVideo::adUnitId;
std::shared_ptr<rw::RewardedAd> RewardedVideo::rewardedAd;
bool RewardedVideo::FirstTimeFlag = false;

void RewardedVideo::describe(rw::TypeBuilder<RewardedVideo>& t) {
    // The names stand in the order of the enum's values, 0 to 3.
    t.enumField("activeScene", &RewardedVideo::activeScene, {"MainMenu", "Selection", "Level", "Gameplay"})
        .method("CreateAndLoadRewardedAd", &RewardedVideo::CreateAndLoadRewardedAd)
        .method("ShowRewardedAd", &RewardedVideo::ShowRewardedAd);
}

void RewardedVideo::start() {
    if (FirstTimeFlag) return;
    // Set before the load is tried, so a later component does not try again even if this load
    // fails.
    FirstTimeFlag = true;
    if (AndroidRewardedVideoID.empty())
        if (const AdUnitSettings* settings = engine().service<AdUnitSettings>())
            AndroidRewardedVideoID = settings->AndroidRewardedVideoID;
    RewardedInterstitialFinal = AndroidRewardedVideoID;
    // The method is called by name, so renaming it means changing this string too.
    invoke("CreateAndLoadRewardedAd", 1);
}

void RewardedVideo::CreateAndLoadRewardedAd() {
    rw::SandboxAds* ads = engine().system<rw::SandboxAds>();
    if (!ads) {
        rw::log::error("RewardedVideo: the engine runs without the ads SDK");
        return;
    }
    adUnitId = RewardedInterstitialFinal;
    rewardedAd = ads->createRewarded(adUnitId);
    rewardedAd->onLoaded = [] { rw::log::debug("RewardedAdLoaded event received"); };
    rewardedAd->onOpened = [] { rw::log::debug("RewardedAdOpening event received"); };
    rewardedAd->onFailedToShow = [](const rw::AdError& e) {
        rw::log::debug("RewardedAdFailedToShow event received with message: {}", e.message);
    };
    // The scene code is fixed in the scene, so it is taken now: the ad outlives the component that made it.
    static const char* const sceneCodes[] = {"MM", "SS", "LS", "GP"};
    // The mask keeps the index within the four codes: Gameplay, 3, gives "GP", and a stray 4 would
    // wrap to "MM". The lambda below may keep the pointer because the strings are literals.
    const char* code = sceneCodes[int(activeScene) & 3];
    rewardedAd->onUserEarnedReward = [code](const rw::Reward&) { rw::log::debug("onSuccess: {}", code); };
    rewardedAd->onClosed = [] { rw::log::debug("RewardedAdClosed event received"); };
    rewardedAd->load(CreateAdRequest());
}

void RewardedVideo::ShowRewardedAd() {
    if (rewardedAd && rewardedAd->isLoaded())
        rewardedAd->show();
    else
        rw::log::debug("Rewarded ad is not ready yet");
}

// MobAdsNetwork's full-screen ads: interstitials from an ordered fallback list of units, the rewarded ad with
// the game's success and fail callbacks and the second network behind it, and the rewarded interstitial.
#include "game/ads/mob_ads_network.hpp"
#include "platform/ads/fallback_rewarded_network.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"

// Holds one ad object for each of three kinds and hears from the SDK through handlers bound when
// an ad is made or delivered. Interstitials load from the unit list at interstitialCounter; a
// failed load moves the counter on but starts nothing, so the next unit is tried at a later load,
// such as the one from ShowInterstitial. The rewarded ad reports to the two callbacks that
// ShowRewardedAd stored, while its fallback reports to a scene component instead. The rewarded ad
// and the rewarded interstitial are requested again once closed. Without an SDK object the loads
// return early and leave the current ad alone.
void MobAdsNetwork::LoadInterstitial(int id) {
    if (id < 0 || id >= int(InterstitialIds.size())) {
        LoadInterstitial();
        return;
    }
    rw::SandboxAds* ads = sdk();
    if (!ads) return;
    if (interstitial) interstitial->destroy();
    interstitial = ads->createInterstitial(InterstitialIds[size_t(id)]);
    interstitial->onLoaded = handler(&MobAdsNetwork::HandleInterstitialLoaded);
    interstitial->onFailedToLoad = handler(&MobAdsNetwork::HandleInterstitialFailedToLoad);
    interstitial->onOpened = handler(&MobAdsNetwork::HandleInterstitialOpened);
    interstitial->onClosed = handler(&MobAdsNetwork::HandleInterstitialClosed);
    interstitial->load(CreateAdRequest());
}

void MobAdsNetwork::LoadInterstitial() {
    // An empty list loads nothing; without this the two loads would hand the call back and forth for ever.
    if (InterstitialIds.empty()) return;
    // Puts the counter back to 0 when it points outside the list. With a single unit, a failure
    // moves the counter from 0 to 1; here 1 >= 1, so unit 0 is tried again. This also guarantees
    // that the overload taking an id accepts the index and does not call back here.
    if (interstitialCounter < 0 || interstitialCounter >= int(InterstitialIds.size())) interstitialCounter = 0;
    LoadInterstitial(interstitialCounter);
}

// When no ad is ready this only starts a load. The loaded handler does not show the ad, so it
// appears at a later call at the earliest.
void MobAdsNetwork::ShowInterstitial() {
    if (interstitial && interstitial->isLoaded()) {
        interstitial->show();
        return;
    }
    if (networkReachable() && initialized) LoadInterstitial();
}

void MobAdsNetwork::HandleInterstitialLoaded() {
    rw::log::debug("HandleInterstitialLoaded event received");
    // After a fallback unit has loaded, the next load begins at the head of the list again. If
    // unit 2 answered, the counter goes from 2 to 0, so the preferred unit gets the next chance.
    if (interstitialCounter == 1 || interstitialCounter == 2) interstitialCounter = 0;
}

void MobAdsNetwork::HandleInterstitialFailedToLoad(const rw::AdError& error) {
    rw::log::debug("HandleInterstitialFailedToLoad event received with message: {}", error.message);
    unregisterInterstitialHandlers();
    // Steps 0 to 1, 1 to 2 and 2 back to 0, staying within those three indexes however long the
    // list is. Not loading from here keeps a dead connection from turning into an endless chain of
    // requests.
    interstitialCounter = interstitialCounter == 0 ? 1 : interstitialCounter == 1 ? 2 : 0;
}

void MobAdsNetwork::unregisterInterstitialHandlers() {
    if (!interstitial) return;
    interstitial->onLoaded = nullptr;
    interstitial->onFailedToLoad = nullptr;
    interstitial->onOpened = nullptr;
    interstitial->onClosed = nullptr;
}

void MobAdsNetwork::HandleInterstitialOpened() { rw::log::debug("HandleInterstitialOpened event received"); }

void MobAdsNetwork::HandleInterstitialClosed() {
    rw::log::debug("HandleInterstitialClosed event received");
    // The handlers go first because LoadInterstitial destroys this ad and puts another in its
    // place. A late event from the old one could otherwise move the counter or start a further
    // load.
    unregisterInterstitialHandlers();
    LoadInterstitial();
}

// No handler is set for a failed load; that case comes to light when ShowRewardedAd finds the ad
// not loaded.
void MobAdsNetwork::CreateAndLoadRewardedAd() {
    rw::SandboxAds* ads = sdk();
    if (!ads) return;
    rewardedAd = ads->createRewarded(RewardedVideoId);
    rewardedAd->onLoaded = handler(&MobAdsNetwork::HandleRewardedAdLoaded);
    rewardedAd->onOpened = handler(&MobAdsNetwork::HandleRewardedAdOpening);
    rewardedAd->onFailedToShow = handler(&MobAdsNetwork::HandleRewardedAdFailedToShow);
    rewardedAd->onUserEarnedReward = handler(&MobAdsNetwork::OnSuccess);
    rewardedAd->onClosed = handler(&MobAdsNetwork::HandleRewardedAdClosed);
    rewardedAd->load(CreateAdRequest());
}

void MobAdsNetwork::ShowRewardedAd(std::function<void()> Success, std::function<void()> Fail) {
    // Both callbacks are stored before show(), since the outcome comes later through OnSuccess or
    // HandleRewardedAdFailedToShow. They stay stored until the next call replaces them.
    successAction = std::move(Success);
    failAction = std::move(Fail);
    if (rewardedAd && rewardedAd->isLoaded()) {
        rewardedAd->show();
        return;
    }
    if (networkReachable() && initialized && rewardedAdUsed) {
        const bool existed = rewardedAd != nullptr;
        // This load serves a later call. The present one still goes on to the fallback, because
        // the new ad has only just been requested.
        CreateAndLoadRewardedAd();
        if (existed) rw::log::debug("Rewarded ad is not ready yet");
    }
    showFallbackRewardedAd();
}

// The outcome goes to the scene's GameController by method name, not through successAction and
// failAction.
void MobAdsNetwork::showFallbackRewardedAd() {
    rw::GameObject* gamePlay = world().find("GamePlay");
    rw::Component* controller = gamePlay ? gamePlay->getComponent("GameController") : nullptr;
    rw::SandboxAds* ads = sdk();
    if (!controller || !ads) return;  // outside the play scene there is no fallback
    // Weakly, not by pointer: the controller may be gone (a scene change) by the time the answer comes.
    const rw::Weak<rw::Component> weak = controller;
    // The closure keeps the method name as a bare pointer, so pass only string literals: it may
    // run long after this function has returned.
    auto call = [weak](const char* method) {
        return [weak, method] {
            if (rw::Component* c = weak.get()) c->call(method);
        };
    };
    ads->secondNetwork().showRewardedAd(call("RewardSuccessfull"), call("RewardFailed"));
}

// Shows a ready ad without touching the stored callbacks, and does nothing when none is ready: no
// reload and no fallback.
void MobAdsNetwork::ShowRewardedVideo() {
    if (rewardedAd && rewardedAd->isLoaded()) rewardedAd->show();
}

void MobAdsNetwork::HandleRewardedAdLoaded() { rw::log::debug("RewardedAdLoaded event received"); }
void MobAdsNetwork::HandleRewardedAdOpening() { rw::log::debug("RewardedAdOpening event received"); }

void MobAdsNetwork::HandleRewardedAdFailedToShow(const rw::AdError& error) {
    if (failAction) failAction();
    rw::log::debug("RewardedAdFailedToShow event received with message: {}", error.message);
}

void MobAdsNetwork::OnSuccess(const rw::Reward&) {
    if (successAction) successAction();
}

void MobAdsNetwork::HandleRewardedAdClosed() {
    // Silences the finished ad before its replacement takes over the pointer, so its later events
    // cannot be taken for the new ad's.
    if (rewardedAd) rewardedAd->clearHandlers();
    CreateAndLoadRewardedAd();
    rw::log::debug("RewardedAdClosed event received");
}

void MobAdsNetwork::CreateAndLoadRewardedInterstitialAd() {
    rw::SandboxAds* ads = sdk();
    if (!ads) return;
    if (rewardedInterstitialAd) {
        rewardedInterstitialAd->destroy();
        // The pointer stays null until the load is answered, which is how
        // ShowRewardedInterstitialAd tells that nothing is ready.
        rewardedInterstitialAd.reset();
    }
    ads->loadRewardedInterstitial(RewardedInterstitialId, CreateAdRequest(),
                                  handler(&MobAdsNetwork::OnRewardedInterstitialLoaded));
}

void MobAdsNetwork::OnRewardedInterstitialLoaded(std::shared_ptr<rw::RewardedInterstitialAd> ad,
                                                 const std::optional<rw::AdError>& error) {
    // Either sign of failure leaves the pointer null, so the next ShowRewardedInterstitialAd asks
    // for an ad again.
    if (error || !ad) {
        rw::log::debug("Rewarded Interstitial Ad Not Loaded");
        return;
    }
    rewardedInterstitialAd = std::move(ad);
    rewardedInterstitialAd->onFailedToShow = handler(&MobAdsNetwork::HandleRewardedInterstitialFailedToPresent);
    rewardedInterstitialAd->onOpened = handler(&MobAdsNetwork::HandleRewardedInterstitialDidPresent);
    rewardedInterstitialAd->onClosed = handler(&MobAdsNetwork::HandleRewardedInterstitialDidDismiss);
    rewardedInterstitialAd->onPaid = handler(&MobAdsNetwork::HandleRewardedInterstitialPaid);
}

void MobAdsNetwork::ShowRewardedInterstitialAd() {
    if (rewardedInterstitialAd) {
        rewardedInterstitialAd->show(handler(&MobAdsNetwork::UserEarnedRewardCallback));
        return;
    }
    rw::log::debug("Rewarded Interstitial ad is not ready yet");
    CreateAndLoadRewardedInterstitialAd();
}

void MobAdsNetwork::UserEarnedRewardCallback(const rw::Reward&) { rw::log::debug("Reward Interstitial"); }

void MobAdsNetwork::HandleRewardedInterstitialFailedToPresent(const rw::AdError&) {
    rw::log::debug("Rewarded interstitial ad has failed to present.");
    if (rewardedInterstitialAd) rewardedInterstitialAd->clearHandlers();
}

void MobAdsNetwork::HandleRewardedInterstitialDidPresent() {
    rw::log::debug("Rewarded interstitial ad has presented.");
}

void MobAdsNetwork::HandleRewardedInterstitialDidDismiss() {
    // Handlers are cleared before the reload, which destroys this ad.
    if (rewardedInterstitialAd) rewardedInterstitialAd->clearHandlers();
    CreateAndLoadRewardedInterstitialAd();
    rw::log::debug("Rewarded interstitial ad has dismissed presentation.");
}

void MobAdsNetwork::HandleRewardedInterstitialPaid(const rw::AdValue&) {
    rw::log::debug("Rewarded interstitial ad has received a paid event.");
}

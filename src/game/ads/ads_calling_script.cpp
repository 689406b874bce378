/*
 * Lets scene buttons trigger ad calls and scene changes by method name. describe() registers the
 * names; the ad methods pass through onManager(), which looks up the current MobAdsNetwork at each
 * call and does nothing when there is none. The scene change works without the manager: it takes
 * its target from the pressed button's object and hands it to the engine's scene loader.
 */
#include "game/ads/ads_calling_script.hpp"

#include "game/ads/mob_ads_network.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/ui/ui_button.hpp"

namespace {
// The manager is fetched anew on every call because instance is a weak reference, which yields
// null once the manager is gone; fn is then not run and nothing is logged.
template <class Fn>
void onManager(Fn fn) {
    if (MobAdsNetwork* ads = MobAdsNetwork::instance.get()) fn(*ads);
}
}  // namespace

void AdsCallingScript::describe(rw::TypeBuilder<AdsCallingScript>& t) {
    // This name leads to ChangeSceneOfPressedButton(), not to the C++ method called ChangeScene,
    // which takes a text.
    t.method("ChangeScene", &AdsCallingScript::ChangeSceneOfPressedButton)
        .method("ShowBanner", &AdsCallingScript::ShowBanner)
        .method("HideBanner", &AdsCallingScript::HideBanner)
        .method("ShowCustomBanner", &AdsCallingScript::ShowCustomBanner)
        .method("HideCustomBanner", &AdsCallingScript::HideCustomBanner)
        .method("ShowInterstitialAd", &AdsCallingScript::ShowInterstitialAd)
        .method("ShowRewardedAd", &AdsCallingScript::ShowRewardedAd)
        .method("ShowRewawrdedInterstitialAd", &AdsCallingScript::ShowRewawrdedInterstitialAd)
        .method("ShowAppOpenAd", &AdsCallingScript::ShowAppOpenAd)
        .method("ShowNativeAd", &AdsCallingScript::ShowNativeAd)
        .method("HideNativeAd", &AdsCallingScript::HideNativeAd);
}

void AdsCallingScript::ChangeScene(const std::string& sceneName) { engine().scenes().loadScene(sceneName); }

void AdsCallingScript::ChangeSceneOfPressedButton() {
    const rw::UiButton* button = rw::UiButton::current(engine());
    // Without a current button there is no scene name to take, so the call ends with a log line
    // and the present scene stays.
    if (!button) {
        rw::log::error("AdsCallingScript on '{}': ChangeScene runs from a pressed button named after its scene",
                       gameObject().name());
        return;
    }
    ChangeScene(button->gameObject().name());
}
void AdsCallingScript::ShowBanner() { onManager([](MobAdsNetwork& m) { m.ShowBanner(); }); }
void AdsCallingScript::HideBanner() { onManager([](MobAdsNetwork& m) { m.HideBanner(); }); }
void AdsCallingScript::ShowCustomBanner() { onManager([](MobAdsNetwork& m) { m.ShowCustomBanner(); }); }
void AdsCallingScript::HideCustomBanner() { onManager([](MobAdsNetwork& m) { m.HideCustomBanner(); }); }
void AdsCallingScript::ShowInterstitialAd() { onManager([](MobAdsNetwork& m) { m.ShowInterstitial(); }); }
void AdsCallingScript::ShowRewardedAd() { onManager([](MobAdsNetwork& m) { m.ShowRewardedVideo(); }); }
void AdsCallingScript::ShowRewawrdedInterstitialAd() {
    onManager([](MobAdsNetwork& m) { m.ShowRewardedInterstitialAd(); });
}
void AdsCallingScript::ShowAppOpenAd() { onManager([](MobAdsNetwork& m) { m.ShowAppOpenAd(); }); }
void AdsCallingScript::ShowNativeAd() { onManager([](MobAdsNetwork& m) { m.ShowNativeAd(); }); }
void AdsCallingScript::HideNativeAd() { onManager([](MobAdsNetwork& m) { m.HideNativeAd(); }); }

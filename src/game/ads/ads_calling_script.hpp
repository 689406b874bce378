#pragma once
// Buttons of an ad test panel: each forwards to the ad manager, when there is one.
#include <string>

#include "platform/core/component.hpp"

class AdsCallingScript : public rw::Component {
    RW_COMPONENT(AdsCallingScript)

public:
    static void describe(rw::TypeBuilder<AdsCallingScript>& t);

    /// Loads the scene of that name, at once.
    void ChangeScene(const std::string& sceneName);
    /// "ChangeScene" as buttons call it by name: methods called by name take no text, so the scene is the
    /// pressed button's object name (a button named "MainMenu" loads "MainMenu").
    void ChangeSceneOfPressedButton();
    void ShowBanner();
    void HideBanner();
    void ShowCustomBanner();
    void HideCustomBanner();
    void ShowInterstitialAd();
    void ShowRewardedAd();
    void ShowRewawrdedInterstitialAd();
    void ShowAppOpenAd();
    void ShowNativeAd();
    void HideNativeAd();
};

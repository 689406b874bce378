#pragma once
// Buttons of an ad test panel: each forwards to the ad manager, when there is one.
#include <string>

#include "platform/core/component.hpp"

class AdsCallingScript : public rw::Component {
    RW_COMPONENT(AdsCallingScript)

public:
    static void describe(rw::TypeBuilder<AdsCallingScript>& t);

    /// Loads the scene of that name. Takes a text argument, so it is called directly rather than by name.
    void ChangeScene(const std::string& sceneName);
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

#pragma once
// A small stand-alone rewarded ad: loads and shows a rewarded ad on its own and grants nothing, it only logs.
// Only the first such component in the process loads; its ad is shared class-wide.
#include <memory>
#include <string>

#include "platform/ads/sandbox_ads.hpp"
#include "platform/core/component.hpp"

class RewardedVideo : public rw::Component {
    RW_COMPONENT(RewardedVideo)

public:
    enum class ActiveScene { MainMenu = 0, Selection = 1, Level = 2, Gameplay = 3 };
    static void describe(rw::TypeBuilder<RewardedVideo>& t);

    /// The unit; when empty at the first start it comes from the AdUnitSettings service.
    static std::string AndroidRewardedVideoID;
    static std::string RewardedInterstitialFinal;  ///< the unit actually used
    static std::string adUnitId;
    static std::shared_ptr<rw::RewardedAd> rewardedAd;
    static bool FirstTimeFlag;
    ActiveScene activeScene = ActiveScene::MainMenu;

    void start() override;
    void CreateAndLoadRewardedAd();
    void ShowRewardedAd();
    /// Unlike the ad manager's plain requests, this one carries the keyword "game".
    rw::AdRequest CreateAdRequest() const { return {{"game"}}; }
};

#pragma once
// What full-screen ads share: showing over the game as the SDK's overlay, one at a time, once each.
#include "platform/ads/ad.hpp"

namespace rw {

class FullScreenAd : public Ad {
protected:
    using Ad::Ad;
    /// Puts the ad on screen, or raises onFailedToShow in a later frame when it is not loaded, was shown
    /// already, or another full-screen ad is up.
    void present();
    /// The viewer watched a rewarded video to its end.
    virtual void rewardEarned(const Reward&) {}

private:
    friend class detail::AdsCore;
};

class InterstitialAd : public FullScreenAd {
public:
    InterstitialAd(std::weak_ptr<detail::AdsCore> core, std::string unitId)
        : FullScreenAd(std::move(core), AdKind::Interstitial, std::move(unitId)) {}
    void load(const AdRequest& request) { startLoad(request); }
    void show() { present(); }
};

class RewardedAd : public FullScreenAd {
public:
    RewardedAd(std::weak_ptr<detail::AdsCore> core, std::string unitId)
        : FullScreenAd(std::move(core), AdKind::Rewarded, std::move(unitId)) {}
    void load(const AdRequest& request) { startLoad(request); }
    void show() { present(); }
    /// Raised once, when the video has run to its end; never when it is closed early.
    std::function<void(const Reward&)> onUserEarnedReward;

protected:
    void rewardEarned(const Reward& r) override { emit(onUserEarnedReward, r); }
    void clearOwnHandlers() override { onUserEarnedReward = nullptr; }
};

/// Loaded through SandboxAds::loadRewardedInterstitial; the reward goes to the callback given to show().
class RewardedInterstitialAd : public FullScreenAd {
public:
    RewardedInterstitialAd(std::weak_ptr<detail::AdsCore> core, std::string unitId)
        : FullScreenAd(std::move(core), AdKind::RewardedInterstitial, std::move(unitId)) {}
    void show(std::function<void(const Reward&)> onReward) {
        m_onReward = std::move(onReward);
        present();
    }

protected:
    void rewardEarned(const Reward& r) override { emit(m_onReward, r); }

private:
    friend class SandboxAds;
    std::function<void(const Reward&)> m_onReward;
};

/// Loaded through SandboxAds::loadAppOpen.
class AppOpenAd : public FullScreenAd {
public:
    AppOpenAd(std::weak_ptr<detail::AdsCore> core, std::string unitId)
        : FullScreenAd(std::move(core), AdKind::AppOpen, std::move(unitId)) {}
    void show() { present(); }

private:
    friend class SandboxAds;
};

}  // namespace rw

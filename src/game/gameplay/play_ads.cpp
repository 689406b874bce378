// The ad manager's calls live in a file of their own: the ads module's headers declare an rw::Rect2D of their
// own, which clashes with the sprite toolkit's in one translation unit.
#include "game/ads/mob_ads_network.hpp"
#include "game/gameplay/play_services.hpp"

void PlayServices::showInterstitial() {
    if (MobAdsNetwork* ads = MobAdsNetwork::instance.get()) ads->ShowInterstitial();
}

bool PlayServices::showRewardedAd(std::function<void()> success, std::function<void()> fail) {
    MobAdsNetwork* ads = MobAdsNetwork::instance.get();
    if (ads) ads->ShowRewardedAd(std::move(success), std::move(fail));
    return ads != nullptr;
}

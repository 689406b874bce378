/*
 * Registers the ad component types with the given registry; a further ad component needs its own
 * line here before scene files can name it.
 */
#include "game/ads/ads_components.hpp"

#include "game/ads/ads_calling_script.hpp"
#include "game/ads/concent_and_policy.hpp"
#include "game/ads/mob_ads_network.hpp"
#include "game/ads/na_script.hpp"
#include "game/ads/open_app_demo_script.hpp"
#include "game/ads/rewarded_video.hpp"

void registerAdsComponents(rw::TypeRegistry& types) {
    types.add<MobAdsNetwork>();
    types.add<ConcentAndPolicy>();
    types.add<AdsCallingScript>();
    types.add<RewardedVideo>();
    types.add<OpenAppDemoScript>();
    types.add<NAScript>();
}

#pragma once
// Sandbox ad timings short enough to step through by hand, with the fallback units the tests name.
#include "platform/ads/sandbox_ads.hpp"

namespace rw::test {

inline AdsBehaviour testBehaviour() {
    AdsBehaviour b;
    b.loadSeconds = 0.4f;
    b.slowLoadSeconds = 3;
    b.initSeconds = 0.2f;
    b.interstitialCloseDelay = 2;
    b.rewardedSeconds = 5;
    b.appOpenCloseDelay = 1;
    b.fallbackRewardedUnit = "second-network/rewarded";
    b.appOpenManagerUnit = "app-open-manager/unit";
    return b;
}

}  // namespace rw::test

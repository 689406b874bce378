// The second network's wrapper: each call ends in exactly one of its two callbacks, once.
#include <gtest/gtest.h>

#include "platform/ads/fallback_rewarded_network.hpp"
#include "sdk_fixture.hpp"

namespace rw::test {
namespace {

// Counts both callbacks, so a test can tell a missing, doubled or wrong answer apart. The
// callbacks reach the counters through the fixture, which outlives each request.
class SecondNetworkTest : public SdkFixture {
protected:
    int successes = 0, failures = 0;
    void ask() {
        sdk.secondNetwork().showRewardedAd([this] { ++successes; }, [this] { ++failures; });
    }
};

// Success needs the ad watched long enough before it is closed: 6 s earns it, 2 s does not. The
// last two cases fail without an ad appearing.
TEST_F(SecondNetworkTest, OneCallbackOncePerPath) {
    struct Case {
        const char* name;
        AdsMode mode;
        double watchSeconds;  // how long the viewer watches before closing; < 0: never shows
        bool success;
    };
    const Case cases[] = {
        {"watched to the end", AdsMode::Fill, 6, true},
        {"closed early", AdsMode::Fill, 2, false},
        {"no fill", AdsMode::NoFill, -1, false},
        {"offline", AdsMode::Offline, -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one fixture, so counts from the previous case must be cleared.
        successes = failures = 0;
        AdsBehaviour b = testBehaviour();
        b.mode = c.mode;
        sdk.setBehaviour(b);
        ask();
        EXPECT_TRUE(sdk.secondNetwork().busy());
        run(0.5);
        EXPECT_EQ(sdk.showing().has_value(), c.watchSeconds >= 0);
        if (c.watchSeconds >= 0) {
            run(c.watchSeconds);
            EXPECT_TRUE(sdk.pressClose());
        }
        // Runs far past the answer, so that a second callback or a network stuck in the busy state
        // would show.
        run(20);
        EXPECT_EQ(successes, c.success ? 1 : 0);
        EXPECT_EQ(failures, c.success ? 0 : 1);
        EXPECT_FALSE(sdk.secondNetwork().busy());
    }
}

// Only one full-screen ad can be up. The request loads normally, then cannot show, and that has to
// end in the failure callback instead of leaving the caller waiting.
TEST_F(SecondNetworkTest, AShowFailureFails) {
    // Another full-screen ad is up when the second network's ad arrives.
    auto other = sdk.createInterstitial("unit/other");
    other->load({});
    run(0.5);
    other->show();
    ask();
    run(1);
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(successes, 0);
}

// The refused call gets its own failure a frame later, and the pending request keeps its
// callbacks: failures stays 0 because the refusal went to lateFails.
TEST_F(SecondNetworkTest, ACallWhileBusyFailsAloneAndTheFirstRunsOn) {
    ask();
    int lateFails = 0;
    sdk.secondNetwork().showRewardedAd([] { FAIL() << "the late call must not succeed"; }, [&] { ++lateFails; });
    EXPECT_EQ(lateFails, 0) << "not inside the call";
    engine.frame(0.1f);
    EXPECT_EQ(lateFails, 1);
    run(0.5);
    run(6);
    sdk.pressClose();
    run(0.2);
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(failures, 0);
}

// The network has to stop being busy before it runs the success callback; otherwise the nested
// ask() would be refused like a late call and failures would rise.
TEST_F(SecondNetworkTest, TheSuccessCallbackMayAskForTheNextAdAtOnce) {
    sdk.secondNetwork().showRewardedAd([this] { ++successes; ask(); }, [this] { ++failures; });
    run(0.5);
    run(6);
    sdk.pressClose();
    run(0.5);
    EXPECT_EQ(successes, 1);
    EXPECT_TRUE(sdk.showing()) << "the second ad is up";
}

}  // namespace
}  // namespace rw::test

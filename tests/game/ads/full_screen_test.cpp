// Interstitials with their unit list and counter, rewarded ads with the game's callbacks and the second
// network behind them, rewarded interstitials, and the stand-alone RewardedVideo.
#include <gtest/gtest.h>

#include "ads_fixture.hpp"
#include "game/ads/rewarded_video.hpp"

namespace adstest {
namespace {

// Stands in for the play scene's controller: the manager reaches it by name only.
class GameController : public rw::Component {
    RW_COMPONENT(GameController)

public:
    static void describe(rw::TypeBuilder<GameController>& t) {
        // These strings are what the manager calls by, so their spelling must stay as it is; with
        // another name the counters below would stay at zero.
        t.method("RewardSuccessfull", &GameController::RewardSuccessfull)
            .method("RewardFailed", &GameController::RewardFailed);
    }
    // Counters and not flags, so that a callback made twice is noticed.
    int successes = 0, failures = 0;
    void RewardSuccessfull() { ++successes; }
    void RewardFailed() { ++failures; }
};

class FullScreenTest : public AdsFixture {
protected:
    /// A manager with only the given full-screen kinds switched on, initialised and loaded.
    MobAdsNetwork* readyManager(std::vector<std::string> interstitials, bool rewarded = false,
                                bool rewardedInterstitial = false) {
        // Set before the manager exists, because its first interstitial load takes its unit from
        // this list.
        settings.InterstitialIds = interstitials;
        auto* m = makeManager([&](MobAdsNetwork& a) {
            a.bannerUsed = a.customBannerUsed = a.appOpenAdUsed = a.nativeAdUsed = false;
            // Always on, so a test that wants no interstitial passes an empty list, which loads
            // nothing.
            a.intersitialUsed = true;
            a.rewardedAdUsed = rewarded;
            a.rewardedInterstitialUsed = rewardedInterstitial;
        });
        // Long enough for initialisation at 0.3 s and a load of 0.4 s. The lines written on the
        // way are dropped, so each test starts with an empty log.
        run(0.8);
        gameLog();
        return m;
    }
    // Runs one frame for the ad to open, then the watching time, and one more after the close so
    // that its events are delivered. The time has to be long enough for the close to be allowed,
    // or the expectation here fails.
    void watch(double seconds) {
        run(0.1);
        run(seconds);
        EXPECT_TRUE(sdk.pressClose());
        run(0.1);
    }
};

TEST_F(FullScreenTest, TheCounterWalksTheUnitListOnFailuresAndReturnsToTheFirstOnALoad) {
    struct Case {
        const char* name;
        std::vector<std::string> units;
        int shows;                          // ShowInterstitial calls after initialisation, 1 s apart
        std::vector<int> counters;          // the counter after initialisation and after each call
        std::vector<std::string> loadedAt;  // the unit tried after initialisation and after each call
    };
    // First case: "" fails and the counter goes to 1, "bad unit" fails and it goes to 2, "good/3"
    // loads and it returns to 0. In the second, the third failure wraps from 2 to 0, so "good/4"
    // is never reached. With a single bad unit the counter goes to 1, which is past the list; the
    // next call wraps to 0, tries "" again and ends at 1 once more.
    const Case cases[] = {
        {"first two fail", {"", "bad unit", "good/3"}, 2, {1, 2, 0}, {"", "bad unit", "good/3"}},
        {"units after the third are never tried", {"", "a b", "c d", "good/4"}, 4, {1, 2, 0, 1, 2},
         {"", "a b", "c d", "", "a b"}},
        {"two units", {"", "good/2"}, 1, {1, 0}, {"", "good/2"}},
        {"one unit that fails", {""}, 2, {1, 1, 1}, {"", "", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* m = readyManager(c.units);
        // Both lists begin with the state left by initialisation, so they hold one entry more than
        // there are shows.
        std::vector<int> counters{m->interstitialCounter};
        std::vector<std::string> tried{m->interstitial->unitId()};
        for (int i = 0; i < c.shows; ++i) {
            // No ad is loaded at this point, so each call starts a load of the counter's unit and
            // shows nothing; the second that follows lets the answer move the counter.
            m->ShowInterstitial();
            run(1);
            counters.push_back(m->interstitialCounter);
            tried.push_back(m->interstitial->unitId());
        }
        EXPECT_EQ(counters, c.counters);
        EXPECT_EQ(tried, c.loadedAt);
        // Only a list that ended on a good unit has an ad to show, and that show must now reach
        // the screen.
        if (c.loadedAt.back().rfind("good", 0) == 0) {
            EXPECT_TRUE(m->interstitial->isLoaded());
            m->ShowInterstitial();
            EXPECT_TRUE(sdk.showing());
        }
        engine.world().destroy(m->gameObject());
        run(3);
        // Clears an ad that is still up, so it cannot block the next case. The result is ignored
        // because two of the cases show nothing.
        sdk.pressClose();
    }
}

TEST_F(FullScreenTest, FailureAndLoadLinesAndTheWrapOfACounterPastTheList) {
    // The failure of the first unit has left the counter at 1, so the show below loads "good/2".
    auto* m = readyManager({"", "good/2"});
    m->ShowInterstitial();
    run(1);
    EXPECT_EQ(gameLog(), Lines{"debug: HandleInterstitialLoaded event received"});
    m->interstitialCounter = 2;  // past a two-unit list: wraps to the first
    m->LoadInterstitial();
    // Checked before any frame runs: the wrap happens in the call itself, and the failure that
    // follows would move the counter on.
    EXPECT_EQ(m->interstitialCounter, 0);
    EXPECT_EQ(m->interstitial->unitId(), "");
    // An invalid unit is answered sooner than the 0.4 s of an ordinary load.
    run(0.2);
    EXPECT_EQ(gameLog(), Lines{"debug: HandleInterstitialFailedToLoad event received with message: Invalid ad unit identifier."});
}

TEST_F(FullScreenTest, AnEmptyUnitListLoadsNothingAndReturnsAtOnce) {
    auto* m = readyManager({});
    // Shows that the empty list, and not a missing initialisation, is why nothing loads.
    EXPECT_TRUE(m->initialized);
    EXPECT_EQ(m->interstitial, nullptr);
    m->ShowInterstitial();
    m->LoadInterstitial();
    m->LoadInterstitial(0);
    // No index can be valid for an empty list, be it zero, positive or negative, and each call
    // must return without reading the list.
    m->LoadInterstitial(5);
    m->LoadInterstitial(-1);
    run(1);
    EXPECT_EQ(m->interstitial, nullptr);
    // The other ad kinds are off, so the SDK's total speaks for interstitials alone.
    EXPECT_EQ(sdk.stats().loadRequests, 0);
}

TEST_F(FullScreenTest, AnIndexOutsideTheListLoadsTheCounterUnit) {
    struct Case {
        int id, counter;
        const char* unit;
    };
    // With three units, index 3 is the first one outside. {5, 1} falls back to the counter and
    // loads "u/2", while {1, 2} has a valid index, which wins over the counter. When the counter
    // is outside as well, at -4 or 99, the first unit is loaded.
    for (const Case& c : {Case{5, 1, "u/2"}, Case{3, 0, "u/1"}, Case{-2, 2, "u/3"}, Case{1, 2, "u/2"},
                          Case{5, -4, "u/1"}, Case{5, 99, "u/1"}}) {
        auto* m = readyManager({"u/1", "u/2", "u/3"});
        m->interstitialCounter = c.counter;
        m->LoadInterstitial(c.id);
        EXPECT_EQ(m->interstitial->unitId(), c.unit) << c.id << " " << c.counter;
        engine.world().destroy(m->gameObject());
        engine.frame(0.1f);
    }
}

TEST_F(FullScreenTest, ShowingTwiceWhileLoadingReplacesTheLoadThenShowsAndReloadsAfterClosing) {
    auto* m = readyManager({"u/1", "u/2", "u/3"});
    // With the ad from start-up dropped, the next show finds none and starts the second request.
    m->interstitial.reset();
    m->ShowInterstitial();
    std::weak_ptr<rw::InterstitialAd> first = m->interstitial;
    // Half the load time, so the request is still in flight when the next show comes.
    run(0.2);
    m->ShowInterstitial();
    // The replaced ad may be freed already, or merely destroyed while someone else still holds it;
    // both are accepted.
    EXPECT_TRUE(first.expired() || first.lock()->destroyed());
    run(1);
    // One line for two requests: the replaced load must not report.
    EXPECT_EQ(gameLog(), Lines{"debug: HandleInterstitialLoaded event received"});
    // One request at start-up and one for each of the two shows.
    EXPECT_EQ(sdk.stats().loadRequests, 3);
    m->ShowInterstitial();
    ASSERT_TRUE(sdk.showing());
    run(2.2);
    EXPECT_EQ(gameLog(), Lines{"debug: HandleInterstitialOpened event received"});
    sdk.pressClose();
    run(0.1);
    EXPECT_EQ(gameLog(), Lines{"debug: HandleInterstitialClosed event received"});
    EXPECT_EQ(sdk.stats().loadRequests, 4) << "reloaded from the counter";
    // The successful load set the counter back to 0, so the reload takes the first unit.
    EXPECT_EQ(m->interstitial->unitId(), "u/1");
    run(0.5);
    EXPECT_TRUE(m->interstitial->isLoaded());
}

TEST_F(FullScreenTest, OfflineOrUninitialisedAShowDoesNothing) {
    // The first unit has failed, so the counter stands at 1 and a show that did anything would
    // replace "" with "u/2".
    auto* m = readyManager({"", "u/2"});
    device.forceReachability(rw::Reachability::None);
    m->ShowInterstitial();
    EXPECT_EQ(m->interstitialCounter, 1);
    EXPECT_EQ(m->interstitial->unitId(), "") << "no new load while offline";
    // Back online, so that the cleared flag is the only thing left to stop the show.
    device.forceReachability(rw::Reachability::Lan);
    m->initialized = false;
    m->ShowInterstitial();
    EXPECT_EQ(m->interstitial->unitId(), "");
}

TEST_F(FullScreenTest, RewardPathsCallTheRightCallbackOnce) {
    struct Case {
        const char* name;
        bool mainLoaded;  // the manager's own rewarded ad is ready
        bool playScene;   // a gameplay controller exists
        rw::AdsMode mode;
        double watch;     // seconds watched before closing; < 0: nothing shows
        bool blocked;     // another full-screen ad is up
        int success, fail, controllerSuccess, controllerFail;
    };
    // The manager's own ad answers through the callbacks passed to the show; the second network
    // answers through the controller. They differ on an early close: the own ad calls nothing,
    // while the second network reports a failure. The reward comes after about 5 s, so 6 earns it
    // and 2 does not.
    const Case cases[] = {
        {"own ad watched to the end", true, true, rw::AdsMode::Fill, 6, false, 1, 0, 0, 0},
        {"own ad closed early", true, true, rw::AdsMode::Fill, 2, false, 0, 0, 0, 0},
        {"own ad cannot show", true, true, rw::AdsMode::Fill, -1, true, 0, 1, 0, 0},
        {"second network watched to the end", false, true, rw::AdsMode::Fill, 6, false, 0, 0, 1, 0},
        {"second network closed early", false, true, rw::AdsMode::Fill, 2, false, 0, 0, 0, 1},
        {"second network without fill", false, true, rw::AdsMode::NoFill, -1, false, 0, 0, 0, 1},
        {"second network offline", false, true, rw::AdsMode::Offline, -1, false, 0, 0, 0, 1},
        {"no ad outside the play scene", false, false, rw::AdsMode::Fill, -1, false, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new engine for each case, so no ad, count or controller carries over. The device and
        // the store of the fixture are not provided to it.
        rw::Engine e;
        rw::SandboxAds& ads = e.addSystem(std::make_unique<rw::SandboxAds>(e, rw::test::testBehaviour()));
        e.provide(&settings);
        auto* m = e.world().create("AdsManager").addComponent<MobAdsNetwork>();
        m->bannerUsed = m->customBannerUsed = m->intersitialUsed = m->rewardedInterstitialUsed = false;
        m->appOpenAdUsed = m->nativeAdUsed = false;
        // Switching the own ad off is how a case gets to the second network.
        m->rewardedAdUsed = c.mainLoaded;
        GameController* controller =
            c.playScene ? e.world().create("GamePlay").addComponent<GameController>() : nullptr;
        for (int i = 0; i < 8; ++i) e.frame(0.1f);
        ASSERT_EQ(m->rewardedAd && m->rewardedAd->isLoaded(), c.mainLoaded);
        // Declared outside the block so that the blocking ad is still owned while the show is
        // refused.
        std::shared_ptr<rw::InterstitialAd> blocker;
        if (c.blocked) {
            blocker = ads.createInterstitial("u/blocker");
            blocker->load({});
            for (int i = 0; i < 5; ++i) e.frame(0.1f);
            blocker->show();
        }
        rw::AdsBehaviour b = rw::test::testBehaviour();
        // Changed only after the own ad has loaded, so the mode affects just the request the show
        // itself may make.
        b.mode = c.mode;
        ads.setBehaviour(b);
        const int64_t loadsBefore = ads.stats().loadRequests;
        int success = 0, fail = 0;
        m->ShowRewardedAd([&] { ++success; }, [&] { ++fail; });
        // Half a second covers the second network's load, so its ad is up when the next line
        // looks.
        for (int i = 0; i < 5; ++i) e.frame(0.1f);
        EXPECT_EQ(ads.showing().has_value(), c.watch >= 0 || c.blocked);
        if (c.watch >= 0) {
            for (double t = 0; t < c.watch; t += 0.1) e.frame(0.1f);
            EXPECT_TRUE(ads.pressClose());
        }
        // Three more seconds for late events; a second call of a callback would raise a count past
        // its expected value.
        for (int i = 0; i < 30; ++i) e.frame(0.1f);
        EXPECT_EQ(success, c.success);
        EXPECT_EQ(fail, c.fail);
        EXPECT_EQ(controller ? controller->successes : 0, c.controllerSuccess);
        EXPECT_EQ(controller ? controller->failures : 0, c.controllerFail);
        if (!c.mainLoaded) {
            // Without a controller in the scene the second network is not even asked.
            EXPECT_EQ(ads.stats().loadRequests - loadsBefore, c.playScene ? 1 : 0)
                << "only the second network's request: the own ad is off";
        }
    }
}

TEST_F(FullScreenTest, TheOwnRewardedAdWritesItsLinesAndReloadsAfterClosing) {
    auto* m = readyManager({}, true);
    int success = 0, fail = 0;
    m->ShowRewardedAd([&] { ++success; }, [&] { ++fail; });
    // Weak, so that the test does not keep the shown ad alive.
    std::weak_ptr<rw::RewardedAd> shown = m->rewardedAd;
    // Just past the 5 s needed for the reward.
    watch(5.1);
    EXPECT_EQ(success, 1);
    EXPECT_EQ(gameLog(), (Lines{"debug: RewardedAdOpening event received", "debug: RewardedAdClosed event received"}));
    // If the old ad has been freed, lock() gives null, and the comparison then still requires that
    // the manager holds a new one.
    EXPECT_NE(m->rewardedAd, shown.lock()) << "a fresh ad";
    run(0.5);
    EXPECT_TRUE(m->rewardedAd->isLoaded());
    EXPECT_EQ(gameLog(), Lines{"debug: RewardedAdLoaded event received"});
    // The callbacks stay stored; a show that cannot happen calls the fail one before its line.
    auto blocker = sdk.createInterstitial("u/blocker");
    blocker->load({});
    run(0.5);
    blocker->show();
    m->ShowRewardedAd([&] { ++success; }, [&] {
        ++fail;
        // The log is read from inside the callback, where the failure line must not have been
        // written yet.
        EXPECT_TRUE(gameLog().empty()) << "the fail callback comes first";
    });
    run(0.1);
    EXPECT_EQ(fail, 1);
    EXPECT_EQ(gameLog(),
              Lines{"debug: RewardedAdFailedToShow event received with message: Another full-screen ad is showing."});
    // The reward count from the first show is unchanged, so a failed show grants nothing.
    EXPECT_EQ(success, 1);
}

TEST_F(FullScreenTest, AnUnloadedRewardedAdIsReplacedWithANotReadyLine) {
    struct Case {
        const char* name;
        bool objectExists, online, used;
        int newLoads;
        Lines lines;
    };
    // The line is written only when an unloaded ad object exists; with no object a load starts
    // silently. Being offline or switched off prevents both the load and the line.
    const Case cases[] = {
        {"object exists", true, true, true, 1, {"debug: Rewarded ad is not ready yet"}},
        {"no object", false, true, true, 1, {}},
        {"offline", true, false, true, 0, {}},
        {"switched off", true, true, false, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set before the manager is made, so its rewarded ad exists but has not loaded.
        setMode(rw::AdsMode::NoFill);
        auto* m = readyManager({}, true);
        if (!c.objectExists) m->rewardedAd.reset();
        m->rewardedAdUsed = c.used;
        device.forceReachability(c.online ? rw::Reachability::Lan : rw::Reachability::None);
        const int64_t before = sdk.stats().loadRequests;
        m->ShowRewardedAd({}, {});  // empty callbacks are simply not called
        // Read before any frame runs: the request goes out during the call.
        EXPECT_EQ(sdk.stats().loadRequests - before, c.newLoads);
        EXPECT_EQ(gameLog(), c.lines);
        m->ShowRewardedVideo();
        EXPECT_FALSE(sdk.showing()) << "nothing loaded: nothing shows";
        engine.world().destroy(m->gameObject());
        // The network and the fill mode belong to the fixture and outlast the case, so both are
        // put back.
        device.forceReachability(rw::Reachability::Lan);
        run(1);
        setMode(rw::AdsMode::Fill);
    }
}

TEST_F(FullScreenTest, TheTestButtonsRewardedVideoShowsALoadedAdAndGrantsNothingElse) {
    auto* m = readyManager({}, true);
    int success = 0;
    // Stored directly, because ShowRewardedVideo() takes no callbacks of its own.
    m->successAction = [&] { ++success; };
    m->ShowRewardedVideo();
    ASSERT_TRUE(sdk.showing());
    watch(5.1);
    EXPECT_EQ(success, 1) << "the stored success callback, as the reward handler always calls it";
}

TEST_F(FullScreenTest, RewardedInterstitialLifecycleAndLines) {
    auto* m = readyManager({}, false, true);
    ASSERT_TRUE(m->rewardedInterstitialAd);
    m->ShowRewardedInterstitialAd();
    run(0.1);
    EXPECT_EQ(gameLog(), (Lines{"debug: Rewarded interstitial ad has presented.",
                                "debug: Rewarded interstitial ad has received a paid event."}));
    // With the frame above this makes 5.1 s, enough for the reward line but with no close yet.
    run(5);
    EXPECT_EQ(gameLog(), Lines{"debug: Reward Interstitial"});
    const int64_t before = sdk.stats().loadRequests;
    sdk.pressClose();
    run(0.1);
    EXPECT_EQ(gameLog(), Lines{"debug: Rewarded interstitial ad has dismissed presentation."});
    // The reload is requested by the dismissal itself; its answer needs 0.4 s more, and until then
    // the manager holds no ad.
    EXPECT_EQ(sdk.stats().loadRequests, before + 1);
    EXPECT_EQ(m->rewardedInterstitialAd, nullptr) << "forgotten until the new one arrives";
    run(0.5);
    EXPECT_TRUE(m->rewardedInterstitialAd);
}

TEST_F(FullScreenTest, RewardedInterstitialNotReadyFailedLoadAndFailedPresentation) {
    setMode(rw::AdsMode::NoFill);
    auto* m = readyManager({}, false, true);
    EXPECT_EQ(m->rewardedInterstitialAd, nullptr);
    run(0.1);
    setMode(rw::AdsMode::Fill);
    const int64_t before = sdk.stats().loadRequests;
    m->ShowRewardedInterstitialAd();
    m->ShowRewardedInterstitialAd();  // before the first load finished: yet another load
    // Unlike an interstitial, a load in flight is not replaced: both requests run on and both
    // report below.
    EXPECT_EQ(sdk.stats().loadRequests, before + 2);
    EXPECT_EQ(gameLog(), (Lines{"debug: Rewarded Interstitial ad is not ready yet",
                                "debug: Rewarded Interstitial ad is not ready yet"}));
    // The requests went out in the filling mode, yet they fail: the mode at the time of the answer
    // decides.
    setMode(rw::AdsMode::NoFill);
    run(0.5);
    EXPECT_EQ(gameLog(), (Lines{"debug: Rewarded Interstitial Ad Not Loaded", "debug: Rewarded Interstitial Ad Not Loaded"}));
    run(5);
    EXPECT_EQ(sdk.stats().loadRequests, before + 2) << "no retry";

    setMode(rw::AdsMode::Fill);
    m->CreateAndLoadRewardedInterstitialAd();
    run(0.5);
    // Keeps the ad's identity, to tell it afterwards from a newly loaded one.
    auto held = m->rewardedInterstitialAd;
    ASSERT_TRUE(held);
    auto blocker = sdk.createInterstitial("u/blocker");
    blocker->load({});
    run(0.5);
    blocker->show();
    gameLog();
    m->ShowRewardedInterstitialAd();
    run(0.1);
    EXPECT_EQ(gameLog(), Lines{"debug: Rewarded interstitial ad has failed to present."});
    EXPECT_EQ(m->rewardedInterstitialAd, held) << "the same ad stays held";
}

// Uses its own engine, not the fixture. FirstTimeFlag is static and nothing here resets it, so
// this must be the first use of RewardedVideo in the process; another test creating one earlier
// would leave this one without a load.
TEST(RewardedVideoTest, OnlyTheFirstInTheProcessLoadsOneGameSecondLaterAndItOnlyLogs) {
    rw::test::LogCapture log;
    rw::Engine e;
    rw::SandboxAds& ads = e.addSystem(std::make_unique<rw::SandboxAds>(e, rw::test::testBehaviour()));
    AdUnitSettings s = units();
    e.provide(&s);
    auto* first = e.world().create("Rewarded").addComponent<RewardedVideo>();
    // The value comes back in the log below, as GP on the success line.
    first->activeScene = RewardedVideo::ActiveScene::Gameplay;
    e.world().create("Rewarded2").addComponent<RewardedVideo>();
    e.frame(0.1f);
    EXPECT_TRUE(RewardedVideo::FirstTimeFlag);
    EXPECT_EQ(RewardedVideo::RewardedInterstitialFinal, "unit/standalone-rewarded");
    e.time().timeScale = 0;  // a game-time delay: nothing while paused
    // Two real seconds, twice the delay, pass with no request because game time is stopped.
    for (int i = 0; i < 20; ++i) e.frame(0.1f);
    EXPECT_EQ(ads.stats().loadRequests, 0);
    e.time().timeScale = 1;
    // One second of game time is enough for the delayed load; a request from the second component
    // would make the count 2.
    for (int i = 0; i < 10; ++i) e.frame(0.1f);
    EXPECT_EQ(ads.stats().loadRequests, 1) << "the second component does nothing";
    EXPECT_EQ(RewardedVideo::adUnitId, "unit/standalone-rewarded");
    EXPECT_EQ(first->CreateAdRequest().keywords, std::vector<std::string>{"game"});
    for (int i = 0; i < 5; ++i) e.frame(0.1f);
    first->ShowRewardedAd();
    // Six seconds, past the reward and the point where closing is allowed.
    for (int i = 0; i < 60; ++i) e.frame(0.1f);
    ads.pressClose();
    e.frame(0.1f);
    first->ShowRewardedAd();  // shown already
    Lines lines;
    // Without the fixture's gameLog() the filter is written out here: only debug lines are kept,
    // and the SDK's own are left out.
    for (const auto& l : log.lines())
        if (l.rfind("debug: ", 0) == 0 && l.find("sandbox ads:") == std::string::npos) lines.push_back(l);
    EXPECT_EQ(lines, (Lines{"debug: RewardedAdLoaded event received", "debug: RewardedAdOpening event received",
                            "debug: onSuccess: GP", "debug: RewardedAdClosed event received",
                            "debug: Rewarded ad is not ready yet"}));
}

}  // namespace
}  // namespace adstest

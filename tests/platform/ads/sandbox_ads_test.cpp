/*
 * Drives the sandbox ad SDK frame by frame and checks which events an ad raises, in what order and
 * in which frame. A test typically creates an ad, hooks handlers to it, calls load, show or a tap,
 * then pumps the engine, because answers are queued for a later frame instead of being raised
 * inside the call. The timings rest on testBehaviour(), under which a load answers on the fourth
 * 0.1 s frame. Cases looping inside one test share the fixture's engine, device and sdk, so a test
 * whose cases need a clean start builds its own Engine per case.
 */
#include <gtest/gtest.h>

#include "platform/ads/app_open_ad_manager.hpp"
#include "sdk_fixture.hpp"

namespace rw::test {
namespace {

class SandboxAdsTest : public SdkFixture {};

// Latency is counted in real seconds. With 0.1 s frames a normal load is silent for three and
// answers on the fourth, at 0.4 s; slow mode is silent for 29 and answers on the thirtieth, at 3
// s. Two cases set timeScale to 0, so a paused game must still get its answers.
TEST_F(SandboxAdsTest, AnswersComeInALaterFrameAfterTheLatencyInRealTime) {
    struct Case {
        const char* name;
        AdsMode mode;
        float timeScale;
        int framesBefore;  // frames of 0.1 s with no answer yet
        Events answer;
    };
    const Case cases[] = {
        {"fill", AdsMode::Fill, 1, 3, {"loaded"}},
        {"fill while paused", AdsMode::Fill, 0, 3, {"loaded"}},
        {"nofill", AdsMode::NoFill, 1, 3, {"failedToLoad:3"}},
        {"slow", AdsMode::Slow, 1, 29, {"loaded"}},
        {"offline", AdsMode::Offline, 0, 3, {"failedToLoad:2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AdsBehaviour b = testBehaviour();
        b.mode = c.mode;
        sdk.setBehaviour(b);
        engine.time().timeScale = c.timeScale;
        // The handlers keep a pointer to the recorder, so it is declared before the ad and
        // destroyed after it.
        Recorder rec;
        auto ad = sdk.createInterstitial("unit/1");
        rec.attach(*ad);
        ad->load({});
        EXPECT_TRUE(rec.events.empty()) << "never inside the call";
        // Stops one frame short of the deadline. With the check after the next frame, this pins
        // the answer to one exact frame, so both an early and a late answer fail.
        for (int i = 0; i < c.framesBefore; ++i) engine.frame(0.1f);
        EXPECT_TRUE(rec.events.empty());
        engine.frame(0.1f);
        EXPECT_EQ(rec.take(), c.answer);
        // The state must agree with the event: a failed load, whether no fill or offline, leaves
        // isLoaded() false.
        EXPECT_EQ(ad->isLoaded(), c.answer[0] == "loaded");
    }
}

TEST_F(SandboxAdsTest, EvenAZeroLatencyAnswerWaitsForTheNextFrame) {
    AdsBehaviour b = testBehaviour();
    b.loadSeconds = 0;
    sdk.setBehaviour(b);
    engine.frame(0.1f);
    Recorder rec;
    auto ad = sdk.createRewarded("unit/1");
    rec.attach(*ad);
    // A handler that asks for another load gets its answer a frame later, not in the same pump.
    auto second = sdk.createRewarded("unit/2");
    // Replaces the handler that attach() installed, so it has to record "loaded" itself before it
    // starts the other load.
    ad->onLoaded = [&] {
        rec.events.push_back("loaded");
        second->load({});
    };
    second->onLoaded = [&] { rec.events.push_back("second loaded"); };
    ad->load({});
    EXPECT_TRUE(rec.events.empty());
    // The second load starts during this pump with zero latency, so it is due at once. A pump that
    // also took events queued while it runs would put both words in this frame, and a handler that
    // keeps reloading could hold it there forever.
    engine.frame(0.1f);
    EXPECT_EQ(rec.take(), Events{"loaded"});
    engine.frame(0.1f);
    EXPECT_EQ(rec.take(), Events{"second loaded"});
}

TEST_F(SandboxAdsTest, MalformedUnitsFailAsInvalidRequestsWithoutWaitingForTheNetwork) {
    // The explicit length of 5 keeps the NUL and the 'x' behind it; built from the bare literal,
    // the string would end at "nul" and the case would test something else. The last entry holds a
    // two-byte UTF-8 letter, so non-ASCII ids are refused too.
    for (const std::string& unit : {std::string(), std::string("has space"), std::string("tab\tin"),
                                   std::string("nul\0x", 5), std::string(300, 'a'), std::string("caf\xc3\xa9")}) {
        SCOPED_TRACE(unit);
        Recorder rec;
        auto ad = sdk.createInterstitial(unit);
        rec.attach(*ad);
        ad->load({});
        // One 0.01 s frame is far short of the 0.4 s load latency, so an answer here shows that
        // the id was rejected without the usual wait. The failure still arrives through a frame,
        // with code 1, unlike 2 for offline and 3 for no fill.
        engine.frame(0.01f);
        EXPECT_EQ(rec.take(), Events{"failedToLoad:1"});
        EXPECT_EQ(ad->state(), AdState::Failed);
    }
}

// Fills follow a fixed pattern instead of chance, so a test or a player sees the same run each
// time. A rate of 0.5 fills requests 1, 3 and 5 of six; 0.25 fills 1 and 5. Any rate above zero in
// the table fills its first request.
TEST_F(SandboxAdsTest, FillRateSpreadsFillsEvenly) {
    struct Case {
        float rate;
        std::string pattern;  // F filled, - not
    };
    for (const Case& c : {Case{1, "FFFFFF"}, Case{0, "------"}, Case{0.5f, "F-F-F-"}, Case{0.25f, "F---F-"}}) {
        SCOPED_TRACE(c.rate);
        AdsBehaviour b = testBehaviour();
        b.fillRate = c.rate;
        // The pattern depends on how many requests came before, so each rate starts with a new
        // engine and SDK.
        Engine e;
        SandboxAds& ads = e.addSystem(std::make_unique<SandboxAds>(e, b));
        std::string got;
        for (size_t i = 0; i < c.pattern.size(); ++i) {
            auto ad = ads.createInterstitial("unit/" + std::to_string(i));
            ad->onLoaded = [&] { got += 'F'; };
            ad->onFailedToLoad = [&](const AdError&) { got += '-'; };
            ad->load({});
            // Half a second outlasts the 0.4 s load, so this ad answers before the next request is
            // made and before it goes out of scope, which would drop its answer.
            e.frame(0.5f);
        }
        EXPECT_EQ(got, c.pattern);
    }
}

TEST_F(SandboxAdsTest, TheNetworkIsJudgedWhenTheAnswerFallsDue) {
    Recorder rec;
    auto ad = sdk.createInterstitial("unit/1");
    rec.attach(*ad);
    ad->load({});
    engine.frame(0.2f);
    device.forceReachability(Reachability::None);  // lost half-way through the load
    run(0.3);
    EXPECT_EQ(rec.take(), Events{"failedToLoad:2"});
    EXPECT_EQ(sdk.reachability(), Reachability::None);
}

// No Device is provided to this engine, so the SDK has to fall back on defaults instead of
// requiring one.
TEST(SandboxAdsWithoutDevice, AssumesALocalNetworkAndTheSystemClock) {
    Engine e;
    SandboxAds& ads = e.addSystem(std::make_unique<SandboxAds>(e, testBehaviour()));
    EXPECT_EQ(ads.reachability(), Reachability::Lan);
    const double now = std::chrono::duration<double>(Device::Clock::now().time_since_epoch()).count();
    // The two clock readings happen at different moments, hence a tolerance of 5 seconds and not
    // equality.
    EXPECT_NEAR(ads.utcSeconds(), now, 5);
}

// The mode masks the device's value without changing it: back in fill mode, the device's
// reachability shows through again.
TEST_F(SandboxAdsTest, OfflineModeHidesTheNetworkWhateverTheDeviceSays) {
    AdsBehaviour b = testBehaviour();
    b.mode = AdsMode::Offline;
    sdk.setBehaviour(b);
    EXPECT_EQ(sdk.reachability(), Reachability::None);
    b.mode = AdsMode::Fill;
    sdk.setBehaviour(b);
    device.forceReachability(Reachability::Carrier);
    EXPECT_EQ(sdk.reachability(), Reachability::Carrier);
}

// Three ways to cancel a load: releasing the last reference, calling destroy(), and loading again.
// All three ads share one recorder, so a stray answer from any of them would show up.
TEST_F(SandboxAdsTest, LettingGoOfAnAdOrReloadingItDropsTheOlderAnswer) {
    Recorder rec;
    auto dropped = sdk.createInterstitial("unit/1");
    rec.attach(*dropped);
    dropped->load({});
    dropped.reset();
    auto destroyed = sdk.createInterstitial("unit/2");
    rec.attach(*destroyed);
    destroyed->load({});
    destroyed->destroy();
    auto reloaded = sdk.createInterstitial("unit/3");
    rec.attach(*reloaded);
    reloaded->load({});
    // At 0.2 s the third ad reloads, which moves its answer from 0.4 s to 0.6 s. The run to 0.5 s
    // passes the old deadline in silence, and the run to 0.7 s passes the new one.
    engine.frame(0.2f);
    reloaded->load({});  // the first answer is superseded
    run(0.3);
    EXPECT_TRUE(rec.events.empty()) << "only the second load of unit/3 answers, 0.4 s after it started";
    run(0.2);
    EXPECT_EQ(rec.take(), Events{"loaded"});
    // Dropped answers must leave the queue as well, not merely go unheard.
    EXPECT_EQ(sdk.pendingEvents(), 0u);
}

TEST_F(SandboxAdsTest, EveryInitialiseCallCompletesOnceAfterTheInitDelay) {
    int completions = 0;
    // Adds the ready flag itself, so the total reaches 2 only if the status reports ready as well
    // as both callbacks running.
    sdk.initialize([&](const InitializationStatus& s) { completions += s.ready; });
    sdk.initialize([&](const InitializationStatus&) { ++completions; });
    EXPECT_FALSE(sdk.initialized());
    engine.frame(0.1f);
    EXPECT_EQ(completions, 0);
    engine.frame(0.1f);
    EXPECT_EQ(completions, 2);
    EXPECT_TRUE(sdk.initialized());
    // A further second of frames would expose a callback that is kept and run again.
    run(1);
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(sdk.stats().initializeCalls, 2);
}

TEST_F(SandboxAdsTest, BannersShowOnceLoadedUnlessHiddenAndCountOneImpressionPerLoad) {
    Recorder rec;
    auto banner = sdk.createBanner("unit/banner", AdSize::banner(), AdPosition::Top);
    rec.attach(*banner);
    banner->load({});
    EXPECT_TRUE(sdk.bannersOnScreen().empty());
    run(0.4);
    EXPECT_EQ(rec.take(), (Events{"loaded"}));
    ASSERT_EQ(sdk.bannersOnScreen().size(), 1u);
    const AdRect r = sdk.bannersOnScreen()[0].rect;
    // The banner is 320 wide, so its left edge is (1280 - 320) / 2 = 480 and its right edge 800.
    EXPECT_EQ(r.min, Vec2(480, 0));  // centred at the top of a 1280 x 720 screen
    EXPECT_EQ(r.max, Vec2(800, 50));
    // The impression belongs to the frame after the banner appears, and "paid" follows it in the
    // same frame.
    engine.frame(0.1f);
    EXPECT_EQ(rec.take(), (Events{"impression", "paid"}));
    banner->hide();
    EXPECT_TRUE(sdk.bannersOnScreen().empty());
    banner->show();
    engine.frame(0.1f);
    EXPECT_TRUE(rec.take().empty()) << "showing again is not a new impression";
    banner->destroy();
    EXPECT_TRUE(sdk.bannersOnScreen().empty());
}

// hide() before load() is remembered across the load. The impression is held back until the first
// show(), so an ad nobody saw is not counted.
TEST_F(SandboxAdsTest, ABannerHiddenBeforeItLoadsStaysHiddenAndCountsNothing) {
    Recorder rec;
    auto banner = sdk.createBanner("unit/rect", AdSize::mediumRectangle(), AdPosition::BottomLeft);
    rec.attach(*banner);
    banner->hide();
    banner->load({});
    run(1);
    EXPECT_EQ(rec.take(), Events{"loaded"});
    EXPECT_TRUE(sdk.bannersOnScreen().empty());
    banner->show();
    ASSERT_EQ(sdk.bannersOnScreen().size(), 1u);
    // Flush with the bottom left corner: a height of 250 puts the top edge at 720 - 250 = 470.
    EXPECT_EQ(sdk.bannersOnScreen()[0].rect.min, Vec2(0, 470));
    engine.frame(0.1f);
    EXPECT_EQ(rec.take(), (Events{"impression", "paid"}));
}

TEST_F(SandboxAdsTest, ATappedBannerTakesTheTapAndReportsClickOpenAndClose) {
    Recorder rec;
    auto banner = sdk.createBanner("unit/banner", AdSize::banner(), AdPosition::Top);
    banner->load({});
    // Five frames take the banner through its load and its impression, so the recorder attached
    // next hears just what the tap causes.
    run(0.5);
    rec.attach(*banner);
    EXPECT_FALSE(sdk.pointerPressed({100, 20})) << "beside the banner: the game's";
    // The return value tells the caller whether the ad consumed the press. It is known at once,
    // while the events wait for the next frame.
    EXPECT_TRUE(sdk.pointerPressed({640, 20}));
    EXPECT_TRUE(rec.events.empty());
    engine.frame(0.1f);
    EXPECT_EQ(rec.take(), (Events{"clicked", "opened", "closed"}));
}

TEST_F(SandboxAdsTest, NativeAdsCarryTheirAssetsAndCountImpressionAndClicksThroughRegisteredViews) {
    auto loader = sdk.createNativeAdLoader("unit/native");
    std::shared_ptr<NativeAd> got;
    loader->onNativeAdLoaded = [&](std::shared_ptr<NativeAd> ad) { got = std::move(ad); };
    loader->loadAd({});
    run(0.4);
    ASSERT_TRUE(got);
    EXPECT_FALSE(got->headlineText().empty());
    EXPECT_FALSE(got->callToActionText().empty());
    EXPECT_FALSE(got->advertiserText().empty());
    // Four bytes per pixel, with no row padding.
    EXPECT_EQ(got->iconTexture().rgba.size(), size_t(got->iconTexture().width * got->iconTexture().height * 4));
    EXPECT_NE(got->iconTexture().id, got->adChoicesLogoTexture().id);

    Recorder rec;
    rec.attach(*got);
    const ObjectRef icon = engine.world().create("icon").ref();
    const ObjectRef headline = engine.world().create("headline").ref();
    const ObjectRef elsewhere = engine.world().create("elsewhere").ref();
    got->registerView(NativeAssetView::Icon, icon);
    got->registerView(NativeAssetView::Headline, headline);
    EXPECT_EQ(got->registeredView(NativeAssetView::Headline), headline);
    // A tap counts only on an object registered as one of the ad's views; others are left for the
    // game.
    EXPECT_FALSE(got->viewTapped(elsewhere));
    EXPECT_TRUE(got->viewTapped(icon));
    engine.frame(0.1f);
    EXPECT_EQ(rec.take(), (Events{"impression", "paid", "clicked"}));
}

TEST_F(SandboxAdsTest, APressOnAViewIsTheClickOfTheNewestNativeAdTheGameStillHolds) {
    auto loader = sdk.createNativeAdLoader("unit/native");
    std::vector<std::shared_ptr<NativeAd>> got;
    loader->onNativeAdLoaded = [&](std::shared_ptr<NativeAd> ad) { got.push_back(std::move(ad)); };
    loader->loadAd({});
    loader->loadAd({});
    run(0.4);
    ASSERT_EQ(got.size(), 2u);
    const ObjectRef button = engine.world().create("cta").ref();
    const ObjectRef elsewhere = engine.world().create("elsewhere").ref();
    // Both ads have shown in the same panel: the newer one owns its views now.
    Recorder older, newer;
    for (auto& ad : got) ad->registerView(NativeAssetView::CallToAction, button);
    // Lets the impressions of both ads go out before the recorders are attached, so that they hold
    // clicks alone.
    engine.frame(0.1f);
    older.attach(*got[0]);
    newer.attach(*got[1]);

    EXPECT_FALSE(sdk.nativeViewTapped(elsewhere));
    // An empty reference must match no ad, even one with asset views left unregistered.
    EXPECT_FALSE(sdk.nativeViewTapped({}));
    EXPECT_TRUE(sdk.nativeViewTapped(button));
    engine.frame(0.1f);
    EXPECT_EQ(newer.take(), Events{"clicked"});
    EXPECT_EQ(older.take(), Events{});
    EXPECT_EQ(sdk.stats().clicks, 1);

    got[1]->destroy();
    EXPECT_TRUE(sdk.nativeViewTapped(button)) << "a destroyed ad leaves the press to the older one";
    engine.frame(0.1f);
    EXPECT_EQ(older.take(), Events{"clicked"});
    EXPECT_EQ(newer.take(), Events{});
    EXPECT_EQ(sdk.stats().clicks, 2);

    // The newer ad is still in the vector but was destroyed, so being held is not enough to take a
    // press.
    got.erase(got.begin());  // the game lets go of the older one: no live ad has the view
    EXPECT_FALSE(sdk.nativeViewTapped(button));
    got.clear();
    EXPECT_FALSE(sdk.nativeViewTapped(button));
    EXPECT_EQ(sdk.stats().clicks, 2);
}

TEST_F(SandboxAdsTest, NativeLoadFailuresReachTheLoader) {
    AdsBehaviour b = testBehaviour();
    b.mode = AdsMode::NoFill;
    b.noFillCode = 77;
    b.noFillMessage = "nothing today";
    sdk.setBehaviour(b);
    auto loader = sdk.createNativeAdLoader("unit/native");
    AdError error;
    loader->onFailedToLoad = [&](const AdError& e) { error = e; };
    loader->loadAd({});
    run(0.4);
    EXPECT_EQ(error.code, 77);
    EXPECT_EQ(error.message, "nothing today");
}

// Ads are shared pointers that the game may keep longer than the engine, so load() and show() must
// notice that the SDK has gone instead of reaching into it.
TEST_F(SandboxAdsTest, AdsOutlivingTheSdkDoNothingAndDoNotCrash) {
    std::shared_ptr<RewardedAd> survivor;
    Recorder rec;
    {
        Engine other;
        SandboxAds& gone = other.addSystem(std::make_unique<SandboxAds>(other, testBehaviour()));
        survivor = gone.createRewarded("unit/1");
        rec.attach(*survivor);
        survivor->load({});
        // One long frame covers the whole latency, so the first load is answered before the second
        // begins.
        other.frame(1);
        survivor->load({});  // in flight when the SDK goes
    }
    survivor->load({});
    survivor->show();
    EXPECT_EQ(rec.events, Events{"loaded"}) << "only the answer delivered while the SDK lived";
}

// The ages bracket a four-hour limit: 3 h 59 min still shows, 4 h 01 min does not.
TEST_F(SandboxAdsTest, TheAppOpenManagerShowsOnlyAFreshAdAndLoadsAgainAfterADismissal) {
    struct Case {
        double ageHours;
        bool shows;
    };
    for (const Case c : {Case{0, true}, Case{3.0 + 59.0 / 60, true}, Case{4.0 + 1.0 / 60, false}}) {
        SCOPED_TRACE(c.ageHours);
        Engine e;
        SandboxAds& ads = e.addSystem(std::make_unique<SandboxAds>(e, testBehaviour()));
        double now = 1.7e9;
        Device clockOnly;
        clockOnly.forceReachability(Reachability::Lan);
        clockOnly.setClock([&] { return utcClock(now); });
        e.provide(&clockOnly);
        AppOpenAdManager& manager = ads.appOpenManager();
        manager.loadAd();
        manager.loadAd();  // one load at a time
        for (int i = 0; i < 5; ++i) e.frame(0.1f);
        EXPECT_EQ(ads.stats().loadRequests, 1);
        // Age is measured on the UTC clock, which frames do not move. The clock reads this
        // variable by reference, so adding to it ages the ad without running hours of frames.
        now += c.ageHours * 3600;
        EXPECT_EQ(manager.isAdAvailable(), c.shows);
        manager.showAdIfAvailable();
        e.frame(0.1f);
        EXPECT_EQ(ads.showing().has_value(), c.shows);
        EXPECT_EQ(manager.isShowingAd(), c.shows);
        if (!c.shows) continue;
        manager.showAdIfAvailable();  // on screen already: nothing
        for (int i = 0; i < 10; ++i) e.frame(0.1f);
        EXPECT_TRUE(ads.pressClose());
        // The dismissal is delivered by this frame, and the manager starts its next load in
        // response.
        e.frame(0.1f);
        EXPECT_FALSE(manager.isShowingAd());
        EXPECT_EQ(ads.stats().loadRequests, 2) << "the next ad is on its way";
        EXPECT_EQ(ads.stats().shows, 1);
    }
}

}  // namespace
}  // namespace rw::test

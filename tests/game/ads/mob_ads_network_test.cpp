// The ad manager's lifetime, initialisation, banners, store link and the consent panel.
#include <gtest/gtest.h>

#include "ads_fixture.hpp"
#include "game/ads/ads_calling_script.hpp"
#include "game/ads/concent_and_policy.hpp"
#include "game/ads/na_script.hpp"
#include "platform/ui/ui_button.hpp"

namespace adstest {
namespace {

// Adds nothing to AdsFixture: its own name gives these tests their own suite. GoogleTest builds a
// new fixture object for each test, so the engine, SDK and settings a test changes don't carry
// over to the next one. Cases inside one test do share them, which is why some loops below build a
// private engine and others clean up after each round.
class ManagerTest : public AdsFixture {};

// Each case runs on a private engine, so the SDK's counters start from zero and can be compared
// with the number of switches that are on.
TEST_F(ManagerTest, InitialisationRequestsWhatTheSwitchesAllowInOrder) {
    struct Case {
        const char* name;
        bool banner, custom, interstitial, rewarded, rewardedInterstitial, appOpen, native;
    };
    const Case cases[] = {
        {"all on", true, true, true, true, true, true, true},
        {"all off", false, false, false, false, false, false, false},
        {"banners only", true, true, false, false, false, false, false},
        {"full-screen only", false, false, true, true, true, true, false},
        {"native only", false, false, false, false, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rw::Engine e;
        rw::SandboxAds& ads = e.addSystem(std::make_unique<rw::SandboxAds>(e, rw::test::testBehaviour()));
        // No identifiers are set on this manager, so the settings must be in place for it to take
        // unit names such as "unit/interstitial-1".
        e.provide(&settings);
        auto* m = e.world().create("AdsManager").addComponent<MobAdsNetwork>();
        m->bannerUsed = c.banner;
        m->customBannerUsed = c.custom;
        m->intersitialUsed = c.interstitial;
        m->rewardedAdUsed = c.rewarded;
        m->rewardedInterstitialUsed = c.rewardedInterstitial;
        m->appOpenAdUsed = c.appOpen;
        m->nativeAdUsed = c.native;
        // Initialisation completes on the third frame: two frames pass with no load request, and
        // the requests are counted right after the third.
        for (int i = 0; i < 2; ++i) e.frame(0.1f);
        EXPECT_FALSE(m->initialized);
        EXPECT_EQ(ads.stats().loadRequests, 0);
        e.frame(0.1f);
        EXPECT_TRUE(m->initialized);
        EXPECT_TRUE(ads.appPausesOnBackground());
        // The bools add up as integers, one request per switch: "all on" expects 7, "full-screen
        // only" 4, "banners only" 2 and "all off" 0.
        const int wanted = c.banner + c.custom + c.interstitial + c.rewarded + c.rewardedInterstitial + c.appOpen + c.native;
        EXPECT_EQ(ads.stats().loadRequests, wanted);
        // Five more frames let the requested ads arrive; until then only the request count can be
        // checked.
        for (int i = 0; i < 5; ++i) e.frame(0.1f);
        EXPECT_EQ(m->bannerView != nullptr, c.banner);
        EXPECT_EQ(m->customBannerView != nullptr, c.custom);
        EXPECT_EQ(m->interstitial && m->interstitial->isLoaded(), c.interstitial);
        // The first identifier in the list is the one loaded first. With the switch off there is
        // no ad object, and both sides fall back to an empty string.
        EXPECT_EQ(m->interstitial ? m->interstitial->unitId() : "", c.interstitial ? "unit/interstitial-1" : "");
        EXPECT_EQ(m->rewardedAd && m->rewardedAd->isLoaded(), c.rewarded);
        EXPECT_EQ(m->rewardedInterstitialAd != nullptr, c.rewardedInterstitial);
        EXPECT_EQ(m->OpenAppAd != nullptr, c.appOpen);
        EXPECT_EQ(m->nativeAd != nullptr, c.native);
        // Nothing calls ShowBanner here: a loaded banner appears on its own, because a banner's
        // status starts as Show.
        EXPECT_EQ(ads.bannersOnScreen().size(), size_t(c.banner + c.custom));
    }
}

// No settings are provided to this engine, so an empty PackageName stays empty and reaches the
// error branch instead of being filled in.
TEST_F(ManagerTest, FirstFrameChecksThePackageNameAndHidesTheNativePanel) {
    for (const char* package : {"", "com.example.roadwright"}) {
        SCOPED_TRACE(package);
        rw::Engine e;
        e.addSystem(std::make_unique<rw::SandboxAds>(e, rw::test::testBehaviour()));
        rw::GameObject& panel = e.world().create("NativePanel");
        auto* m = e.world().create("AdsManager").addComponent<MobAdsNetwork>();
        m->adNativePanel = panel.ref();
        m->PackageName = package;
        // A value other than zero, so that the reset to 0 on the first frame can be seen.
        m->interstitialCounter = 2;
        // gameLog hands over the lines gathered since its last call, so calling it and dropping
        // the result clears what was logged during set-up.
        gameLog();
        e.frame(0.1f);
        EXPECT_EQ(gameLog(), Lines{*package ? "debug: Package Name IS :com.example.roadwright"
                                            : "error: Enter a valid package name in inspector view!"});
        EXPECT_EQ(m->interstitialCounter, 0);
        EXPECT_FALSE(panel.activeSelf());
    }
}

// The settings fill a field only when it is empty. A list counts as set once it has a single
// entry: the one interstitial is kept alone, not topped up from the settings.
TEST_F(ManagerTest, EmptyIdentifierFieldsTakeTheSettingsAndSetOnesStay) {
    auto* m = makeManager([](MobAdsNetwork& a) {
        a.BannerID = "scene/banner";
        a.InterstitialIds = {"scene/only"};
    });
    EXPECT_EQ(m->BannerID, "scene/banner");
    EXPECT_EQ(m->CustomBannerID, "unit/rectangle");
    EXPECT_EQ(m->NativeId, "unit/native");
    EXPECT_EQ(m->PackageName, "com.example.roadwright");
    EXPECT_EQ(m->InterstitialIds, std::vector<std::string>{"scene/only"});
}

// An empty single field or an empty list passes, meaning "not set here", but an empty entry inside
// a list is a breach: {"ok/1", ""} is refused for its second entry.
TEST_F(ManagerTest, TheSceneCheckRefusesMalformedUnitsAndAcceptsEmptyOnes) {
    struct Case {
        std::function<void(MobAdsNetwork&)> set;
        std::vector<std::string> breaches;
    };
    const Case cases[] = {
        {[](MobAdsNetwork& m) { m.BannerID.clear(); m.InterstitialIds.clear(); }, {}},
        {[](MobAdsNetwork& m) { m.NativeId = "with space"; }, {"'NativeId' is not a valid ad unit identifier"}},
        {[](MobAdsNetwork& m) { m.InterstitialIds = {"ok/1", ""}; },
         {"an entry of 'InterstitialIds' is not a valid ad unit identifier"}},
    };
    for (const Case& c : cases) {
        // The malformed values are written after the manager is made, so they reach the check
        // exactly as given.
        auto* m = makeManager();
        c.set(*m);
        rw::ContractReport report;
        // Calls the type's custom check directly with a report of its own, so the expected list
        // holds only what that check adds.
        MobAdsNetwork::staticType().contract.custom(*m, report);
        EXPECT_EQ(report.breaches(), c.breaches);
        // The first manager made is the one that lives on, so each case removes its manager and
        // runs a frame before the next is created.
        engine.world().destroy(m->gameObject());
        engine.frame(0.1f);
    }
}

TEST_F(ManagerTest, OfflineInitialisationRetriesEveryFiveRealSecondsWithOneRetryPending) {
    device.forceReachability(rw::Reachability::None);
    engine.time().timeScale = 0;  // real time: a paused game does not hold the retries back
    auto* m = makeManager();
    engine.frame(0.1f);
    // Offline, this flag stays set while a retry is pending; it is cleared once the retry gets
    // through to the SDK, as checked further down.
    EXPECT_TRUE(m->initializedCalled);
    size_t mostRoutines = 0;
    for (int i = 0; i < 119; ++i) {  // up to 12 s
        // Asks again on every tenth frame, twelve times in all. If each ask started its own retry,
        // the highest routine count would rise above one.
        if (i % 10 == 0) m->InitializeAds();  // more asks while offline add no retries
        engine.frame(0.1f);
        // Tracks the peak rather than the final count, so that extra routines that came and went
        // between checks would still show.
        mostRoutines = std::max(mostRoutines, engine.world().scheduler().routineCount());
    }
    EXPECT_EQ(mostRoutines, 1u);
    EXPECT_EQ(sdk.stats().initializeCalls, 0) << "no SDK call while offline";
    device.forceReachability(rw::Reachability::Carrier);  // back 12 s after the first frame
    // The first frame ends at 0.1 s, the loop brings the clock to 12.0 s and this to 15.0 s. The
    // third retry is due at 15.1 s, so the connection is back but no call has been made yet; the
    // single frame after this reaches it.
    run(3);
    EXPECT_EQ(sdk.stats().initializeCalls, 0) << "the pending retry comes 15 s after the first frame";
    engine.frame(0.1f);
    EXPECT_EQ(sdk.stats().initializeCalls, 1);
    EXPECT_FALSE(m->initializedCalled);
    run(0.3);
    EXPECT_TRUE(m->initialized);
    // Ten seconds would cover two more retry periods, so an unchanged call count and no routines
    // left show that the retrying ended with success.
    run(10);
    EXPECT_EQ(sdk.stats().initializeCalls, 1);
    EXPECT_EQ(engine.world().scheduler().routineCount(), 0u);
}

// Hide and Show record a status even before there is a banner, and a loaded banner follows the
// latest status. The two banners keep separate statuses, so hiding one leaves the other on screen.
TEST_F(ManagerTest, BannerStatusDecidesWhatALoadedBannerDoes) {
    struct Case {
        const char* name;
        // Either step may be left empty. Calling an empty std::function throws, hence the tests
        // before both calls below.
        std::function<void(MobAdsNetwork&)> beforeInit, afterLoad;
        bool topShown, rectShown;
        BannerStatus top, rect;
    };
    const Case cases[] = {
        {"left alone", {}, {}, true, true, BannerStatus::Show, BannerStatus::Show},
        {"hidden before initialisation", [](MobAdsNetwork& m) { m.HideBanner(); }, {}, false, true,
         BannerStatus::Hide, BannerStatus::Show},
        {"rectangle hidden before initialisation", [](MobAdsNetwork& m) { m.HideCustomBanner(); }, {}, true, false,
         BannerStatus::Show, BannerStatus::Hide},
        {"hidden then shown before initialisation", [](MobAdsNetwork& m) { m.HideBanner(); m.ShowBanner(); }, {},
         true, true, BannerStatus::Show, BannerStatus::Show},
        {"hidden after loading", {}, [](MobAdsNetwork& m) { m.HideBanner(); m.HideCustomBanner(); }, false, false,
         BannerStatus::Hide, BannerStatus::Hide},
        {"hidden and shown again", {}, [](MobAdsNetwork& m) { m.HideBanner(); m.ShowBanner(); }, true, true,
         BannerStatus::Show, BannerStatus::Show},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rw::Engine e;
        rw::SandboxAds& ads = e.addSystem(std::make_unique<rw::SandboxAds>(e, rw::test::testBehaviour()));
        e.provide(&settings);
        auto* m = e.world().create("AdsManager").addComponent<MobAdsNetwork>();
        if (c.beforeInit) c.beforeInit(*m);
        // Hiding or showing before initialisation must only change the status, not send a load
        // request early.
        EXPECT_EQ(ads.stats().loadRequests, 0);
        // Three frames to initialise and five for the loads to arrive, so that afterLoad acts on
        // banners that are already there.
        for (int i = 0; i < 8; ++i) e.frame(0.1f);
        if (c.afterLoad) c.afterLoad(*m);
        bool top = false, rect = false;
        for (const auto& b : ads.bannersOnScreen()) {
            // Unit, position and size must all match the same banner; one shown in the wrong
            // corner or size counts as not shown.
            top |= b.unitId == "unit/banner" && b.position == rw::AdPosition::Top && b.size == rw::AdSize::banner();
            rect |= b.unitId == "unit/rectangle" && b.position == rw::AdPosition::BottomLeft &&
                    b.size == rw::AdSize::mediumRectangle();
        }
        EXPECT_EQ(top, c.topShown);
        EXPECT_EQ(rect, c.rectShown);
        EXPECT_EQ(m->statusOfBanner, c.top);
        EXPECT_EQ(m->statusOfCustomBanner, c.rect);
    }
}

TEST_F(ManagerTest, BannerEventsWriteTheirLinesAndAFailedBannerIsNotRetried) {
    auto* m = makeManager([](MobAdsNetwork& a) {
        // With only the two banners left on, each log line and load request below can be traced to
        // one of them.
        a.intersitialUsed = a.rewardedAdUsed = a.rewardedInterstitialUsed = a.appOpenAdUsed = a.nativeAdUsed = false;
    });
    // Set before the first frame, so both banner requests are answered with no ad.
    setMode(rw::AdsMode::NoFill);
    gameLog();
    run(2);
    EXPECT_EQ(gameLog(), (Lines{"debug: Package Name IS :com.example.roadwright",
                                "debug: HandleFailedToReceiveAd event received with message: No ad to show.",
                                "debug: HandleFailedToReceiveAd event received with message: No ad to show."}));
    // Still two requests after ten more seconds: a failed banner is left alone until something
    // asks for it.
    run(10);
    EXPECT_EQ(sdk.stats().loadRequests, 2);
    // Showing an existing failed banner only asks the SDK to show it; a missing one is requested again.
    m->ShowBanner();
    EXPECT_EQ(sdk.stats().loadRequests, 2);
    // Dropping the view makes the banner missing rather than failed, which is the case where
    // ShowBanner sends a new request, the third in total.
    m->bannerView.reset();
    setMode(rw::AdsMode::Fill);
    m->ShowBanner();
    EXPECT_EQ(sdk.stats().loadRequests, 3);
    run(0.5);
    EXPECT_EQ(gameLog(), Lines{"debug: HandleAdLoaded event received"});
    // Only the top banner was requested again; the rectangle's failed load still leaves nothing on
    // screen.
    EXPECT_EQ(sdk.bannersOnScreen().size(), 1u);
    // A click opens and closes the banner's page.
    const rw::AdRect r = sdk.bannersOnScreen()[0].rect;
    // Presses the middle of the banner's rectangle, halfway between its two corners. The press
    // returns true because the banner takes it.
    EXPECT_TRUE(sdk.pointerPressed((r.min + r.max) * 0.5f));
    engine.frame(0.1f);
    EXPECT_EQ(gameLog(), (Lines{"debug: HandleAdOpened event received", "debug: HandleAdClosed event received"}));
}

TEST_F(ManagerTest, RequestBannerReplacesTheOldView) {
    auto* m = makeManager();
    run(1);
    // A weak pointer watches the old view without keeping it alive. Either outcome passes: the
    // view has been freed, or something still holds it but it has been destroyed.
    std::weak_ptr<rw::BannerView> old = m->bannerView;
    m->RequestBanner();
    EXPECT_TRUE(old.expired() || old.lock()->destroyed());
    run(0.5);
    EXPECT_EQ(sdk.bannersOnScreen().size(), 2u) << "the new top banner and the rectangle";
}

// The package name becomes a query value, so reserved characters must be escaped: in "a&b=c d" the
// & turns into %26, the = into %3D and the space into %20. Left raw, the & would start a second
// parameter.
TEST_F(ManagerTest, TheStoreLinkEncodesThePackageName) {
    struct Case {
        const char* package;
        const char* url;
    };
    for (const Case& c : {Case{"com.example.roadwright", "market://details?id=com.example.roadwright"},
                          Case{"", "market://details?id="}, Case{"a&b=c d", "market://details?id=a%26b%3Dc%20d"}}) {
        auto* m = makeManager({}, c.package);
        m->PackageName = c.package;  // an empty field would take the settings' name
        EXPECT_EQ(m->storeAddress(), c.url);
        // The device is handed the link (and refuses it here: this test device maps no store page).
        gameLog();
        m->RateUs();
        const Lines lines = log.lines();
        EXPECT_NE(lines.back().find(std::string("open url: refused '") + c.url + "'"), std::string::npos) << lines.back();
    }
}

// No ads system is added to this engine. Each public call must then return without effect, and the
// log must say once why there are no ads.
TEST_F(ManagerTest, WithoutTheSdkTheGameGoesOnWithoutAds) {
    rw::Engine e;
    e.provide(&settings);
    auto* m = e.world().create("AdsManager").addComponent<MobAdsNetwork>();
    gameLog();
    // Six seconds, longer than the five-second retry period, so a retry would also have had time
    // to run without the SDK.
    for (int i = 0; i < 60; ++i) e.frame(0.1f);
    m->ShowBanner();
    m->ShowInterstitial();
    int fails = 0;
    // Without the SDK the failure callback is not called either: the count is expected to stay at
    // zero, so a caller cannot rely on it to learn that no ad came.
    m->ShowRewardedAd([] {}, [&] { ++fails; });
    m->ShowAppOpenAd();
    m->RequestNativeAd();
    m->RateUs();
    EXPECT_FALSE(m->initialized);
    EXPECT_EQ(fails, 0);
    const Lines lines = gameLog();
    // Searches for the line instead of comparing the whole log, since the other calls may write
    // lines of their own.
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        "error: MobAdsNetwork: the engine runs without the ads SDK; the game goes on without ads"),
              lines.end());
}

TEST_F(ManagerTest, AnEventForARemovedManagerIsDroppedQuietly) {
    auto* m = makeManager();
    run(0.3);  // initialised; every load is in flight
    // Removes the manager while the SDK still has answers to deliver. The frame carries out the
    // removal, and the following second lets those answers come due with nobody to receive them.
    engine.world().destroy(m->gameObject());
    engine.frame(0.1f);
    run(1);
    // The static instance is a handle that turns false once its object is gone, so it needs no
    // clearing by hand here.
    EXPECT_FALSE(MobAdsNetwork::instance);
    EXPECT_EQ(sdk.pendingEvents(), 0u);
}

// Scenes 0 and 1 each hold a manager (and a holder NAScript); only the first ever made lives on.
class SingleInstanceTest : public AdsFixture {
protected:
    // Both paths build the same contents, so each scene load brings a second manager and holder to
    // be got rid of. The build list uses indices 0 and 2, so scenes are picked by index, not by
    // place in the list.
    void SetUp() override {
        auto scenes = std::make_shared<CodeScenes>();
        for (const char* path : {"menu", "play"}) {
            scenes->builders[path] = [](rw::World& w) {
                w.create("AdsManager").addComponent<MobAdsNetwork>();
                w.create("NativeHolder").addComponent<NAScript>();
                w.create(std::string("marker"));
            };
        }
        engine.scenes().setReader(scenes);
        engine.scenes().setBuildList({{0, "Menu", "menu"}, {2, "Gameplay", "play"}});
        // Loads scene 0 at once, so the manager made here is the first. If it fails, GoogleTest
        // skips the test body.
        ASSERT_TRUE(engine.scenes().loadNow(*engine.scenes().entry(0)));
    }
    // Leaves out objects already marked for destruction, since a rejected copy can still be in the
    // world when the count is taken.
    int count(const char* name) {
        int n = 0;
        engine.world().forEachObject([&](rw::GameObject& o) { n += o.name() == name && !o.pendingDestroy(); });
        return n;
    }
};

TEST_F(SingleInstanceTest, ASceneReloadKeepsTheFirstManagerAndItsState) {
    run(1);
    MobAdsNetwork* first = MobAdsNetwork::instance.get();
    ASSERT_TRUE(first);
    // The first frame sets this counter to 0, so a 2 that survives the reloads shows that the
    // manager neither restarted nor gave way to a copy.
    first->interstitialCounter = 2;
    // Comparing this pointer later checks that the very same loaded ad is kept, not just one like
    // it.
    std::shared_ptr<rw::InterstitialAd> loaded = first->interstitial;
    ASSERT_TRUE(loaded && loaded->isLoaded());
    // Goes to the other scene, back to the starting one and away again, so a copy arrives from
    // both scenes.
    for (int scene : {2, 0, 2}) {
        SCOPED_TRACE(scene);
        ASSERT_TRUE(engine.scenes().loadScene(scene));
        engine.frame(0.1f);
        engine.frame(0.1f);
        EXPECT_EQ(count("AdsManager"), 1);
        EXPECT_EQ(count("NativeHolder"), 1);
        EXPECT_EQ(MobAdsNetwork::instance.get(), first);
        EXPECT_EQ(first->interstitialCounter, 2);
        EXPECT_EQ(first->interstitial, loaded);
    }
    run(1);
    EXPECT_EQ(sdk.stats().initializeCalls, 1) << "the copies never ran their first frame";
}

class ConsentTest : public AdsFixture {
protected:
    // Created by the member initialisers, which run after the base class is built, so the engine
    // already exists. The panels live in the world; these are only references to them.
    rw::GameObject& consentPanel = engine.world().create("ConsentPanel");
    rw::GameObject& privacyPanel = engine.world().create("PrivacyPanel");

    // Links both panels before the component's first frame, when it looks up the stored answer and
    // shows or hides the consent panel. Callers must run a frame before checking the result.
    ConcentAndPolicy* makePanel() {
        auto* c = engine.world().create("Consent").addComponent<ConcentAndPolicy>();
        c->consentPanel = consentPanel.ref();
        c->privacyPanel = privacyPanel.ref();
        return c;
    }
};

TEST_F(ConsentTest, AStoredAnswerHidesThePanelAndInitialisesEitherWay) {
    // 0 is a stored refusal and 1 a stored acceptance; both count as answered and both lead to
    // initialisation.
    for (int stored : {0, 1}) {
        SCOPED_TRACE(stored);
        store.setInt(ConcentAndPolicy::consentKey, stored);
        device.forceReachability(rw::Reachability::None);  // the manager's own first frame must not be what initialises
        auto* m = makeManager();
        engine.frame(0.1f);
        device.forceReachability(rw::Reachability::Lan);
        // Switched on first, so that finding it off afterwards proves the component hid it.
        consentPanel.setActive(true);
        makePanel();
        engine.frame(0.1f);
        EXPECT_FALSE(consentPanel.activeSelf());
        // Far shorter than the five-second offline retry, so it must be the consent component that
        // started the initialisation.
        run(0.3);
        EXPECT_TRUE(m->initialized);
        engine.world().destroy(m->gameObject());
        engine.frame(0.1f);
    }
}

TEST_F(ConsentTest, WithoutAnAnswerThePanelAsksAndEitherAnswerIsStoredAndInitialises) {
    struct Case {
        const char* name;
        // A pointer to the member function, so one loop body can press either button.
        void (ConcentAndPolicy::*answer)();
        int stored;
    };
    for (const Case& c : {Case{"accept", &ConcentAndPolicy::Accept, 1}, Case{"decline", &ConcentAndPolicy::Decline, 0}}) {
        SCOPED_TRACE(c.name);
        // The previous case left its answer in the store; without this the second case would hide
        // the panel instead of asking.
        store.deleteKey(ConcentAndPolicy::consentKey);
        device.forceReachability(rw::Reachability::None);
        auto* m = makeManager();
        consentPanel.setActive(false);
        auto* panel = makePanel();
        engine.frame(0.1f);
        EXPECT_TRUE(consentPanel.activeSelf());
        device.forceReachability(rw::Reachability::Lan);
        // The connection is back, but one second is too short for the five-second retry, so
        // initialisation can only follow from the answer given next.
        run(1);
        EXPECT_FALSE(m->initialized) << "only the offline retry is pending";
        (panel->*c.answer)();
        // The default of -1 tells a missing answer from a stored refusal, which is 0.
        EXPECT_EQ(store.getInt(ConcentAndPolicy::consentKey, -1), c.stored);
        EXPECT_FALSE(consentPanel.activeSelf());
        run(0.3);
        EXPECT_TRUE(m->initialized);
        EXPECT_TRUE(m->CreateAdRequest().keywords.empty()) << "requests stay plain whatever the answer";
        engine.world().destroy(m->gameObject());
        engine.world().destroy(panel->gameObject());
        engine.frame(0.1f);
    }
}

TEST_F(ConsentTest, ThePrivacyTextOpensAndClosesAndNothingBreaksWithoutAManager) {
    auto* panel = makePanel();
    engine.frame(0.1f);
    privacyPanel.setActive(false);
    panel->ShowPrivacy();
    EXPECT_TRUE(privacyPanel.activeSelf());
    panel->PrivacyOkay();
    EXPECT_FALSE(privacyPanel.activeSelf());
    // No manager exists in this test, so the answer must be stored without one to initialise.
    panel->Accept();
    EXPECT_EQ(store.getInt(ConcentAndPolicy::consentKey, -1), 1);
}

TEST_F(ManagerTest, TheTestButtonsForwardWhenThereIsAManager) {
    auto* buttons = engine.world().create("AdButtons").addComponent<AdsCallingScript>();
    // These calls come before any manager is made, so the forwarding has to check for one first.
    buttons->ShowBanner();  // no manager yet: nothing
    buttons->ShowInterstitialAd();
    auto* m = makeManager();
    run(1);
    buttons->HideBanner();
    buttons->HideCustomBanner();
    EXPECT_TRUE(sdk.bannersOnScreen().empty());
    EXPECT_EQ(m->statusOfBanner, BannerStatus::Hide);
    buttons->ShowCustomBanner();
    // Only the rectangle returns; the top banner keeps its Hide status, as each button acts on its
    // own banner.
    EXPECT_EQ(sdk.bannersOnScreen().size(), 1u);
    buttons->ShowInterstitialAd();
    // Stops the test when nothing is showing, because the next line dereferences the result.
    ASSERT_TRUE(sdk.showing());
    EXPECT_EQ(sdk.showing()->kind, rw::AdKind::Interstitial);
}

TEST_F(ManagerTest, ChangeSceneLoadsTheSceneOfThatName) {
    auto scenes = std::make_shared<CodeScenes>();
    scenes->builders["x"] = [](rw::World& w) { w.create("in x"); };
    engine.scenes().setReader(scenes);
    engine.scenes().setBuildList({{0, "x", "x"}});
    auto* buttons = engine.world().create("AdButtons").addComponent<AdsCallingScript>();
    buttons->ChangeScene("x");
    // The new scene is checked after a frame, which gives the requested load time to take place.
    engine.frame(0.1f);
    EXPECT_EQ(engine.scenes().activeName(), "x");
    EXPECT_TRUE(engine.world().find("in x"));
}

TEST_F(ManagerTest, ChangeSceneCalledByNameLoadsTheScenePressedButtonIsNamedAfter) {
    auto scenes = std::make_shared<CodeScenes>();
    scenes->builders["menu"] = [](rw::World& w) { w.create("in the menu"); };
    engine.scenes().setReader(scenes);
    // Both names lead to the same contents, so only the active name tells them apart. The wanted
    // scene is second, so loading the first entry by default would show up as "Lab".
    engine.scenes().setBuildList({{0, "Lab", "menu"}, {1, "MainMenu", "menu"}});
    rw::GameObject& buttons = engine.world().create("AdButtons");
    buttons.addComponent<AdsCallingScript>();
    // Outside a button press there is no scene name to go by.
    gameLog();
    // True means that the object has a method of that name to receive the message, not that a
    // scene was loaded; the missing button press is reported in the log.
    EXPECT_TRUE(buttons.sendMessage("ChangeScene", 0));
    engine.frame(0.1f);
    EXPECT_EQ(gameLog(), Lines{"error: AdsCallingScript on 'AdButtons': ChangeScene runs from a pressed button "
                               "named after its scene"});
    EXPECT_EQ(engine.scenes().activeName(), "");

    // The scene name comes from this object's name. The click is sent to the separate AdButtons
    // object, so reading the receiver's own name would give the wrong scene.
    rw::GameObject& menu = engine.world().create("MainMenu");
    auto* button = menu.addComponent<rw::UiButton>();
    button->onClick = "ChangeScene";
    button->onClickTarget = buttons.ref();
    button->click();
    engine.frame(0.1f);
    EXPECT_EQ(engine.scenes().activeName(), "MainMenu");
    EXPECT_TRUE(engine.world().find("in the menu"));
}

}  // namespace
}  // namespace adstest

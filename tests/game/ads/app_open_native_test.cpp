// The app-open ad with its four-hour freshness, the native ad copied into the panel, and the two small
// components that drive the SDK's own app-open manager and hold an object across loads.
#include <gtest/gtest.h>

#include "ads_fixture.hpp"
#include "game/ads/open_app_demo_script.hpp"
#include "platform/ads/app_open_ad_manager.hpp"
#include "platform/ui/ui_canvas.hpp"
#include "platform/ui/ui_raw_image.hpp"
#include "platform/ui/ui_text.hpp"

namespace adstest {
namespace {

// Follows app-open and native ads from request to screen with the clock, network and fill mode
// under the test's control. Most tests switch on one kind of ad, run frames until its answer is
// due, and compare the exact game log, the SDK's request count and the manager's state. gameLog()
// hands out each line once, so calls whose result is dropped clear the log before the step under
// test. Timing matters: the SDK is initialised at 0.3 s and a load is answered 0.4 s after its
// request.
class AppOpenNativeTest : public AdsFixture {
protected:
    // Sets the switches before the manager's awake and returns without running a frame. Despite
    // the name nothing is loaded yet, so a caller that needs an ad must run about 0.8 s first.
    MobAdsNetwork* readyManager(bool appOpen, bool native) {
        auto* m = makeManager([&](MobAdsNetwork& a) {
            a.bannerUsed = a.customBannerUsed = a.intersitialUsed = a.rewardedAdUsed = false;
            a.rewardedInterstitialUsed = false;
            a.appOpenAdUsed = appOpen;
            a.nativeAdUsed = native;
        });
        return m;
    }
};

TEST_F(AppOpenNativeTest, AnAppOpenAdShowsOnlyWhileFreshAndAnExpiredOneIsNotReloaded) {
    struct Case {
        double ageMinutes;
        bool shows;
    };
    // The limit is 240 minutes. 239 minutes is 14340 s, under the 14400 s allowed, and 241 minutes
    // is 14460 s, over it.
    for (const Case c : {Case{0, true}, Case{239, true}, Case{241, false}}) {
        SCOPED_TRACE(c.ageMinutes);
        auto* m = readyManager(true, false);
        run(0.8);
        ASSERT_TRUE(m->OpenAppAd);
        // Exact comparison works because the fake clock moves only when a test changes utc, and it
        // does so in whole seconds.
        EXPECT_EQ(m->loadTime, utc);
        gameLog();
        const int64_t loads = sdk.stats().loadRequests;
        // Only the UTC clock jumps; no engine frame passes. Freshness is thus shown to depend on
        // the device's clock and not on the time the game has been running.
        utc += c.ageMinutes * 60;
        EXPECT_EQ(m->IsAdAvailable(), c.shows);
        m->ShowAppOpenAd();
        run(0.1);
        EXPECT_EQ(sdk.showing().has_value(), c.shows);
        EXPECT_EQ(m->isShowingAd, c.shows);
        EXPECT_EQ(gameLog(), c.shows ? (Lines{"debug: Displayed app open ad", "debug: Recorded ad impression"}) : Lines{});
        // Holds for the expired ad too: the refused show leaves it in place and asks for no other.
        EXPECT_EQ(sdk.stats().loadRequests, loads) << "never reloaded by a show";
        if (c.shows) {
            m->ShowAppOpenAd();  // on screen already: nothing
            run(1);
            EXPECT_TRUE(gameLog().empty());
            EXPECT_TRUE(sdk.pressClose());
            run(0.1);
            EXPECT_EQ(gameLog(), Lines{"debug: Closed app open ad"});
            EXPECT_FALSE(m->isShowingAd);
            EXPECT_EQ(sdk.stats().loadRequests, loads + 1) << "a dismissal loads the next one at once";
        }
        // The manager is a single instance, so this one has to go before the next case creates its
        // own. The extra second lets the load started by the dismissal finish.
        engine.world().destroy(m->gameObject());
        run(1);
    }
}

TEST_F(AppOpenNativeTest, AppOpenFailuresAreLoggedAndChangeNothing) {
    setMode(rw::AdsMode::NoFill);
    auto* m = readyManager(true, false);
    // One frame lets the manager write its start-up lines, which are then dropped; the failure
    // arrives later, at about 0.7 s.
    engine.frame(0.1f);
    gameLog();
    run(0.7);
    EXPECT_EQ(gameLog(), Lines{"debug: Failed to load the ad. (reason: No ad to show.)"});
    EXPECT_FALSE(m->IsAdAvailable());
    // Ten seconds is twice the native ad's retry delay, so a retry of that kind would show up in
    // the count.
    run(10);
    EXPECT_EQ(sdk.stats().loadRequests, 1) << "no retry";

    setMode(rw::AdsMode::Fill);
    m->LoadAppOpenAd();
    run(0.5);
    // An interstitial made directly on the SDK occupies the screen, which makes the SDK refuse the
    // app-open ad.
    auto blocker = sdk.createInterstitial("u/blocker");
    blocker->load({});
    run(0.5);
    blocker->show();
    m->ShowAppOpenAd();
    run(0.1);
    // The log was last read before the successful load, so this single line also shows that
    // loading an app-open ad writes nothing.
    EXPECT_EQ(gameLog(), Lines{"debug: Failed to present the ad (reason: Another full-screen ad is showing.)"});
    EXPECT_FALSE(m->isShowingAd);
    EXPECT_TRUE(m->OpenAppAd) << "the ad stays held";
}

TEST_F(AppOpenNativeTest, ANativeAdFillsAndOpensThePanelExactlyOnceOnTheFollowingFrame) {
    rw::GameObject& panel = engine.world().create("NativePanel");
    auto view = [&](const char* name) -> rw::GameObject& { return engine.world().create(name, &panel); };
    rw::GameObject& icon = view("Icon");
    rw::GameObject& choices = view("Choices");
    rw::GameObject& headline = view("Headline");
    rw::GameObject& action = view("Action");
    rw::GameObject& advertiser = view("Advertiser");
    auto* iconImage = icon.addComponent<rw::UiRawImage>();
    auto* choicesImage = choices.addComponent<rw::UiRawImage>();
    auto* headlineText = headline.addComponent<rw::UiText>();
    auto* actionText = action.addComponent<rw::UiText>();
    auto* advertiserText = advertiser.addComponent<rw::UiText>();
    // nativeAdUsed is not touched here: the test relies on it being on by default.
    auto* m = makeManager([&](MobAdsNetwork& a) {
        a.bannerUsed = a.customBannerUsed = a.intersitialUsed = a.rewardedAdUsed = false;
        a.rewardedInterstitialUsed = a.appOpenAdUsed = false;
        a.adNativePanel = panel.ref();
        a.adIcon = icon.ref();
        a.adChoices = choices.ref();
        a.adHeadline = headline.ref();
        a.adCallToAction = action.ref();
        a.adAdvertiser = advertiser.ref();
    });
    engine.frame(0.1f);
    // The panel stays away until an ad has filled it.
    EXPECT_FALSE(panel.activeSelf());
    gameLog();
    // Initialised at 0.3 s, the native answer falls due at 0.7 s.
    run(0.6);
    EXPECT_EQ(gameLog(), Lines{"debug: Native ad loaded."});
    // The load event only raises this flag; the next frame copies the ad into the widgets and
    // clears it, so the fill happens once.
    EXPECT_TRUE(m->nativeAdLoaded);
    EXPECT_FALSE(panel.activeSelf()) << "filled on the next frame, not in the event";
    EXPECT_TRUE(headlineText->text.empty());
    engine.frame(0.1f);
    EXPECT_FALSE(m->nativeAdLoaded);
    EXPECT_TRUE(panel.activeSelf());
    // A second owner, needed further down to see who else keeps the ad alive.
    std::shared_ptr<rw::NativeAd> ad = m->nativeAd;
    EXPECT_EQ(iconImage->texture.get(), &ad->iconTexture());
    EXPECT_EQ(choicesImage->texture.get(), &ad->adChoicesLogoTexture());
    EXPECT_EQ(headlineText->text, ad->headlineText());
    EXPECT_EQ(actionText->text, ad->callToActionText());
    EXPECT_EQ(advertiserText->text, ad->advertiserText());
    EXPECT_TRUE(gameLog().empty());
    // Entries pair up by index with the views below, so both arrays must keep the same order.
    const rw::NativeAssetView order[] = {rw::NativeAssetView::Icon, rw::NativeAssetView::AdChoicesLogo,
                                         rw::NativeAssetView::Headline, rw::NativeAssetView::CallToAction,
                                         rw::NativeAssetView::Advertiser};
    const rw::GameObject* views[] = {&icon, &choices, &headline, &action, &advertiser};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(ad->registeredView(order[i]), views[i]->ref());
    EXPECT_TRUE(sdk.nativeViewTapped(action.ref())) << "a tap on a view is the ad's click";
    // Nothing more happens on later frames.
    panel.setActive(false);
    run(1);
    EXPECT_FALSE(panel.activeSelf());

    // The pictures keep the ad they came from alive, even once the manager has let go of it.
    m->nativeAd.reset();
    // A weak reference watches the ad without owning it. With the manager's and the test's
    // references gone, only the two textures can still hold it.
    const std::weak_ptr<rw::NativeAd> shown = ad;
    ad.reset();
    EXPECT_FALSE(shown.expired());
    iconImage->texture.reset();
    choicesImage->texture.reset();
    // Once both textures are dropped the ad is freed, so neither the SDK nor its registered views
    // own it.
    EXPECT_TRUE(shown.expired());
}

TEST_F(AppOpenNativeTest, AViewWithoutItsWidgetIsOneErrorLineAndTheRestIsShown) {
    rw::GameObject& panel = engine.world().create("NativePanel");
    rw::GameObject& icon = engine.world().create("PlainIcon", &panel);  // no UiRawImage
    rw::GameObject& headline = engine.world().create("Headline", &panel);
    auto* headlineText = headline.addComponent<rw::UiText>();
    rw::GameObject& gone = engine.world().create("Gone", &panel);
    auto* m = makeManager([&](MobAdsNetwork& a) {
        a.bannerUsed = a.customBannerUsed = a.intersitialUsed = a.rewardedAdUsed = false;
        a.rewardedInterstitialUsed = a.appOpenAdUsed = false;
        a.adNativePanel = panel.ref();
        a.adIcon = icon.ref();
        a.adHeadline = headline.ref();
        a.adAdvertiser = gone.ref();
        // adChoices and adCallToAction stay unset: those assets are simply not shown.
    });
    // Destroyed after the reference was stored and before the first frame. A set reference to a
    // dead object is an error, unlike one that was never set.
    engine.world().destroy(gone);
    engine.frame(0.1f);
    gameLog();
    run(0.7);
    // The errors come with the fill, one frame after the load line, in the order icon then
    // advertiser. The headline between them is still filled, so one bad view does not stop the
    // others.
    EXPECT_EQ(gameLog(), (Lines{"debug: Native ad loaded.",
                                "error: MobAdsNetwork: adIcon 'PlainIcon' has no UiRawImage to show the native ad in",
                                "error: MobAdsNetwork: adAdvertiser refers to an object that is gone"}));
    EXPECT_EQ(headlineText->text, m->nativeAd->headlineText());
    EXPECT_TRUE(panel.activeSelf());
}

TEST_F(AppOpenNativeTest, NativeFailuresRetryAfterFiveRealSecondsOneAtATime) {
    setMode(rw::AdsMode::NoFill);
    // Game time stands still, so only a delay counted in real seconds can bring the retries below.
    engine.time().timeScale = 0;
    auto* m = readyManager(false, true);
    run(0.7);  // initialised at 0.3 s; the first request fails at 0.7 s
    EXPECT_EQ(sdk.stats().loadRequests, 1);
    // Sent at 0.7 s and answered at 1.1 s, while the first failure's retry is already waiting for
    // 5.7 s.
    m->RequestNativeAd();  // a second chain: its failure must not add a second pending retry
    run(0.5);
    EXPECT_EQ(sdk.stats().failedLoads, 2);
    struct Step {
        double seconds;
        int64_t requests;
    };
    // Each failure is followed by one request 5 s later; the answer takes 0.4 s more.
    for (const Step s : {Step{4.3, 2}, Step{0.2, 3}, Step{5.3, 3}, Step{0.2, 4}}) {
        run(s.seconds);
        EXPECT_EQ(sdk.stats().loadRequests, s.requests) << "after " << s.seconds;
        EXPECT_LE(engine.world().scheduler().routineCount(), 1u);
    }
    const Lines lines = gameLog();
    // Failures at 0.7, 1.1 and 6.1 s; the fourth request is still unanswered here.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "debug: Native ad failed to load: No ad to show."), 3);

    // The request in flight now fails as unreachable. Twenty seconds would hold several more
    // retries, yet neither a request nor a waiting routine may remain.
    device.forceReachability(rw::Reachability::None);  // offline, the chain stops
    run(20);
    EXPECT_EQ(gameLog(), Lines{"debug: Native ad failed to load: The network is unreachable."});
    EXPECT_EQ(sdk.stats().loadRequests, 4);
    EXPECT_EQ(engine.world().scheduler().routineCount(), 0u);
}

TEST_F(AppOpenNativeTest, ShowAndHideSwitchTheNativeCanvas) {
    rw::GameObject& canvasObject = engine.world().create("NativeCanvas");
    auto* canvas = canvasObject.addComponent<rw::UiCanvas>();
    auto* m = readyManager(false, false);
    m->nativeAdCanvas = canvasObject.ref();
    m->HideNativeAd();
    EXPECT_FALSE(canvas->enabled());
    m->ShowNativeAd();
    EXPECT_TRUE(canvas->enabled());
    gameLog();
    // An unset reference and an object without a canvas give the same line, and neither call may
    // crash.
    for (rw::ObjectRef wrong : {rw::ObjectRef{}, engine.world().create("NotACanvas").ref()}) {
        m->nativeAdCanvas = wrong;
        m->ShowNativeAd();
        EXPECT_EQ(gameLog(), Lines{"error: MobAdsNetwork: nativeAdCanvas is not set to an object with a UiCanvas"});
    }
}

TEST_F(AppOpenNativeTest, TheDemoScriptDrivesTheSdksOwnAppOpenManager) {
    // No MobAdsNetwork exists in this test, so the component works without one.
    auto* demo = engine.world().create("OpenAppDemo").addComponent<OpenAppDemoScript>();
    demo->ShowOpenAppAd();  // nothing loaded yet
    engine.frame(0.1f);
    EXPECT_FALSE(sdk.showing());
    run(0.5);
    EXPECT_TRUE(sdk.appOpenManager().isAdAvailable());
    demo->ShowOpenAppAd();
    ASSERT_TRUE(sdk.showing());
    EXPECT_EQ(sdk.showing()->kind, rw::AdKind::AppOpen);
    EXPECT_EQ(sdk.showing()->unitId, "app-open-manager/unit");
}

}  // namespace
}  // namespace adstest

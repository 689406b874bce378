// The full-screen overlay's state machine: what shows, when it can close, when a reward is earned, and how it
// takes taps.
#include <gtest/gtest.h>

#include "platform/draw2d/draw_list_2d.hpp"
#include "sdk_fixture.hpp"

namespace rw::test {
namespace {

// Drives full-screen ads through the simulated SDK and compares the events a Recorder collects
// with what the overlay reports. A test normally gets an ad from loaded(), puts it up with show(),
// and then steps the engine. Calls such as show and pressClose change the overlay at once, but the
// matching events arrive only in a later frame, so the tests step before they read them. Time on
// screen decides the rest: an interstitial can close after 2 seconds, and a rewarded video earns
// its reward after 5.
class PresentationTest : public SdkFixture {
protected:
    /// A loaded full-screen ad of `kind`, with the recorder attached.
    std::shared_ptr<FullScreenAd> loaded(AdKind kind, Recorder& rec) {
        // Two of the kinds fill this from a callback that captures it by reference, so the wait
        // for the load has to happen before this function returns.
        std::shared_ptr<FullScreenAd> out;
        switch (kind) {
            case AdKind::Interstitial: {
                auto ad = sdk.createInterstitial("unit/interstitial");
                ad->load({});
                out = ad;
                break;
            }
            case AdKind::Rewarded: {
                auto ad = sdk.createRewarded("unit/rewarded");
                ad->load({});
                out = ad;
                break;
            }
            case AdKind::RewardedInterstitial:
                sdk.loadRewardedInterstitial("unit/ri", {}, [&](auto ad, const auto&) { out = ad; });
                break;
            case AdKind::AppOpen:
                sdk.loadAppOpen("unit/open", ScreenOrientation::Portrait, {}, [&](auto ad, const auto&) { out = ad; });
                break;
            default: break;
        }
        run(0.5);
        // Attached after the load has finished, so the recorder starts with the show events;
        // ShowFailuresSayWhy relies on this when it expects nothing but the failure.
        if (out) rec.attach(*out);
        // A rewarded ad reports its reward through a separate attachment. A rewarded interstitial
        // instead passes a callback to show(), which is why its event reads "reward:" plus the
        // type.
        if (auto* r = dynamic_cast<RewardedAd*>(out.get())) rec.attach(*r);
        return out;
    }

    // The show calls differ by kind and are reached through the concrete types. The recorder is
    // captured by reference for the reward callback, so it must outlive the time on screen.
    void show(FullScreenAd& ad, Recorder& rec) {
        if (auto* a = dynamic_cast<InterstitialAd*>(&ad)) a->show();
        if (auto* a = dynamic_cast<RewardedAd*>(&ad)) a->show();
        if (auto* a = dynamic_cast<RewardedInterstitialAd*>(&ad))
            a->show([&](const Reward& r) { rec.events.push_back("reward:" + r.type); });
        if (auto* a = dynamic_cast<AppOpenAd*>(&ad)) a->show();
    }
};

TEST_F(PresentationTest, EachKindShowsWithItsCloseRuleAndRewardRule) {
    struct Case {
        AdKind kind;
        double closeAfter;  // seconds until the close button appears
        bool rewarded;
    };
    for (const Case& c : {Case{AdKind::Interstitial, 2, false}, Case{AdKind::Rewarded, 0, true},
                          Case{AdKind::RewardedInterstitial, 0, true}, Case{AdKind::AppOpen, 1, false}}) {
        SCOPED_TRACE(adKindName(c.kind));
        engine.time().timeScale = 0;  // a paused game does not stop an ad
        Recorder rec;
        auto ad = loaded(c.kind, rec);
        ASSERT_TRUE(ad);
        rec.take();
        show(*ad, rec);
        ASSERT_TRUE(sdk.showing());
        EXPECT_TRUE(sdk.capturesInput());
        EXPECT_EQ(sdk.showing()->kind, c.kind);
        EXPECT_EQ(sdk.showing()->rewarded, c.rewarded);
        EXPECT_EQ(sdk.showing()->closeAvailable, c.closeAfter == 0);
        // Nothing is raised inside show() itself; the three opening events come together in the
        // next frame.
        EXPECT_TRUE(rec.events.empty());
        engine.frame(0.1f);
        EXPECT_EQ(rec.take(), (Events{"opened", "impression", "paid"}));
        // For the interstitial, 0.1 s has passed and 1.8 s more makes 1.9, leaving 0.1 s and a
        // refused close. One further frame of 0.1 s reaches 2 and the button appears.
        if (c.closeAfter > 0) {
            run(c.closeAfter - 0.2);
            EXPECT_FALSE(sdk.showing()->closeAvailable);
            EXPECT_NEAR(sdk.showing()->secondsLeft, 0.1, 1e-4);
            EXPECT_FALSE(sdk.pressClose());
            engine.frame(0.1f);
        }
        EXPECT_TRUE(sdk.showing()->closeAvailable);
        run(6);  // past a rewarded video's end
        EXPECT_EQ(sdk.showing()->rewardEarned, c.rewarded);
        EXPECT_EQ(rec.take(), c.rewarded ? Events{c.kind == AdKind::Rewarded ? "reward" : "reward:reward"} : Events{});
        EXPECT_TRUE(sdk.pressClose());
        EXPECT_FALSE(sdk.showing());
        engine.frame(0.1f);
        // An ad is used up by one showing, so it no longer counts as loaded after the close.
        EXPECT_EQ(rec.take(), Events{"closed"});
        EXPECT_FALSE(ad->isLoaded());
        engine.time().timeScale = 1;
    }
}

TEST_F(PresentationTest, ARewardedVideoClosedBeforeItsEndEarnsNothing) {
    // The video lasts 5 seconds, so 4.8 stops just short of the reward. At 0.0 the ad closes
    // before any frame has run, yet the opening events still arrive, ahead of the close.
    for (const double closeAt : {0.0, 2.5, 4.8}) {
        SCOPED_TRACE(closeAt);
        Recorder rec;
        auto ad = loaded(AdKind::Rewarded, rec);
        rec.take();
        show(*ad, rec);
        run(closeAt);
        EXPECT_NEAR(sdk.showing()->secondsLeft, 5 - closeAt, 0.06);
        EXPECT_TRUE(sdk.pressClose());
        // Runs well past the video's full length, so a reward timer that outlived the close would
        // show up in the events.
        run(10);
        EXPECT_EQ(rec.take(), (Events{"opened", "impression", "paid", "closed"}));
    }
}

TEST_F(PresentationTest, TheRewardCountsOnceHoweverLongTheVideoStaysUp) {
    Recorder rec;
    auto ad = loaded(AdKind::Rewarded, rec);
    show(*ad, rec);
    // Six times the video's length, to catch a reward that repeats with each 5 seconds.
    run(30);
    sdk.pressClose();
    run(1);
    int rewards = 0;
    for (const auto& e : rec.events) rewards += e == "reward";
    EXPECT_EQ(rewards, 1);
}

TEST_F(PresentationTest, ShowFailuresSayWhy) {
    Recorder rec;
    auto notLoaded = sdk.createInterstitial("unit/a");
    rec.attach(*notLoaded);
    notLoaded->show();
    engine.frame(0.1f);
    // The codes tell the causes apart: 4 when the ad has not loaded, 6 when another ad is on
    // screen, 5 when this ad has already been shown.
    EXPECT_EQ(rec.take(), Events{"failedToShow:4"});

    Recorder first, second;
    auto a = loaded(AdKind::Interstitial, first);
    auto b = loaded(AdKind::Interstitial, second);
    show(*a, first);
    show(*b, second);
    engine.frame(0.1f);
    EXPECT_EQ(second.take(), Events{"failedToShow:6"});
    EXPECT_TRUE(b->isLoaded()) << "still there for later";
    // With the frame above this makes 2.1 s on screen, past the 2 s close delay, so the close
    // succeeds and the second show fails for being used up, not for being blocked.
    run(2);
    sdk.pressClose();
    show(*a, first);
    engine.frame(0.1f);
    EXPECT_EQ(first.take(), (Events{"opened", "impression", "paid", "closed", "failedToShow:5"}));
}

TEST_F(PresentationTest, AnAdLetGoOfWhileOnScreenStillDeliversItsRewardAndClose) {
    Recorder rec;
    auto ad = loaded(AdKind::Rewarded, rec);
    show(*ad, rec);
    // Drops the test's only reference while the ad is up; the events below can arrive only if the
    // ad's callbacks are kept alive until the close.
    ad.reset();
    run(6);
    sdk.pressClose();
    engine.frame(0.1f);
    EXPECT_EQ(rec.take(), (Events{"opened", "impression", "paid", "reward", "closed"}));
}

TEST_F(PresentationTest, ADestroyedAdStaysUpUntilClosedButRaisesNothing) {
    Recorder rec;
    auto ad = loaded(AdKind::Interstitial, rec);
    show(*ad, rec);
    // Destroyed before the first frame, so even the opening events, still undelivered at this
    // point, must be dropped. The overlay itself stays and keeps its normal close delay.
    ad->destroy();
    run(3);
    EXPECT_TRUE(sdk.showing());
    EXPECT_TRUE(sdk.pressClose());
    run(1);
    EXPECT_TRUE(rec.events.empty());
}

TEST_F(PresentationTest, WhileUpTheOverlayTakesEveryTap) {
    const AdRect close = closeButtonRect(sdk.screenSize());
    const Vec2 onClose = (close.min + close.max) * 0.5f;
    const Vec2 onPanel = sdk.screenSize() * 0.5f;
    // Two units in from a corner, clear of both the panel and the close button.
    const Vec2 outside{2, sdk.screenSize().y - 2};
    Recorder rec;
    auto ad = loaded(AdKind::Interstitial, rec);
    EXPECT_FALSE(sdk.pointerPressed(onPanel)) << "nothing up: the game's tap";
    show(*ad, rec);
    engine.frame(0.1f);
    rec.take();
    EXPECT_TRUE(sdk.pointerPressed(onClose));
    EXPECT_TRUE(sdk.showing()) << "the close button is not there yet";
    EXPECT_TRUE(sdk.pointerPressed(outside));
    EXPECT_TRUE(sdk.pointerPressed(onPanel));
    engine.frame(0.1f);
    // Three taps were taken but only the one on the panel counts as a click; the early tap on the
    // close button and the one outside are swallowed.
    EXPECT_EQ(rec.take(), Events{"clicked"});
    run(2);
    EXPECT_TRUE(sdk.pointerPressed(onClose));
    EXPECT_FALSE(sdk.showing());
    engine.frame(0.1f);
    EXPECT_EQ(rec.take(), Events{"closed"});
    EXPECT_EQ(sdk.stats().clicks, 1);
}

TEST_F(PresentationTest, TheOverlayDrawsBannersAndTheFullScreenAdWithItsCloseButtonOnlyWhenThere) {
    Overlay2D overlay;
    engine.provide<Overlay2D>(&overlay);
    // Clearing first means each look sees the drawing of a single frame, not quads left over from
    // earlier ones.
    auto frameAndLook = [&] {
        overlay.clear();
        engine.frame(0.1f);
    };
    // Corners are compared exactly, which works because the expected rectangles come from the same
    // layout functions and screen size as the overlay's. The layer order is part of the check:
    // banners are on 900 and the full-screen ad on 1000, above them.
    auto hasQuad = [&](int layer, AdRect r) {
        for (auto& l : overlay.layers())
            if (l.order == layer)
                for (auto& item : l.items)
                    if (item.kind == DrawItem2D::Kind::Quad && item.quad.min == r.min && item.quad.max == r.max) return true;
        return false;
    };
    auto banner = sdk.createBanner("unit/banner", AdSize::banner(), AdPosition::Top);
    banner->load({});
    run(0.5);
    frameAndLook();
    const AdRect bannerAt = bannerRect(AdSize::banner(), AdPosition::Top, sdk.screenSize());
    EXPECT_TRUE(hasQuad(900, bannerAt));
    // One layer in total, so nothing is drawn for the full-screen ad while none is up.
    EXPECT_EQ(overlay.layers().size(), 1u);

    Recorder rec;
    auto ad = loaded(AdKind::Interstitial, rec);
    show(*ad, rec);
    frameAndLook();
    EXPECT_TRUE(hasQuad(1000, AdRect{{0, 0}, sdk.screenSize()}));
    EXPECT_FALSE(hasQuad(1000, closeButtonRect(sdk.screenSize())));
    run(2);
    frameAndLook();
    EXPECT_TRUE(hasQuad(1000, closeButtonRect(sdk.screenSize())));
    sdk.pressClose();
    banner->hide();
    frameAndLook();
    // With the ad closed and the banner hidden, not even an empty layer may be left behind.
    EXPECT_TRUE(overlay.layers().empty());
}

}  // namespace
}  // namespace rw::test

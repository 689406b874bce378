// The rewarded-video offer on the real play scene with the ad manager on the sandbox SDK: a video watched to the
// end adds one minute, once; a failed ad, a video closed early, no network or an answer outside the offer add
// nothing, and every way back lets play run again.
#include <memory>
#include <string>

#include "game/ads/ad_unit_settings.hpp"
#include "game/ads/mob_ads_network.hpp"
#include "platform/ads/sandbox_ads.hpp"
#include "play_scene_fixture.hpp"

namespace {

using playtest::PlayScene;

constexpr float kVideoSeconds = 1;

/// Level 1 in play, with the ad manager serving rewarded videos of a second; `mode` says whether they fill.
struct Offer {
    explicit Offer(rw::AdsMode mode, rw::Reachability network = rw::Reachability::Lan) : s({1, 1, 1}) {
        s.device.forceReachability(network);
        rw::AdsBehaviour b;
        b.mode = mode;
        b.loadSeconds = 0.1f;
        b.initSeconds = 0.1f;
        b.rewardedSeconds = kVideoSeconds;
        b.fallbackRewardedUnit = "sandbox/fallback-rewarded";
        sdk = &s.engine.addSystem(std::make_unique<rw::SandboxAds>(s.engine, b));
        settings.RewardedVideoId = "sandbox/rewarded";
        s.engine.provide(&settings);
        rw::World& w = s.engine.world();
        w.beginBatch();
        auto* m = w.create("AdsManager").addComponent<MobAdsNetwork>();
        m->bannerUsed = m->customBannerUsed = m->appOpenAdUsed = m->nativeAdUsed = false;
        m->intersitialUsed = m->rewardedInterstitialUsed = false;
        w.endBatch();
        s.press("okbtn");
        s.seconds(0.6);  // play runs; the manager has initialised and loaded its rewarded video
    }
    ~Offer() { s.engine.provide<AdUnitSettings>(nullptr); }

    /// The countdown in seconds.
    float countdown() { return s.gm().f_Munites * 60 + s.gm().f_Seconds + s.gm().f_Miliseconds / 100; }
    bool videoUp() { return sdk->showing().has_value(); }
    /// Real seconds pass; game time only while the time scale lets it.
    void wait(double seconds) { s.seconds(seconds); }

    PlayScene s;
    rw::SandboxAds* sdk = nullptr;
    AdUnitSettings settings;
};

TEST(RewardedOffer, AVideoWatchedToTheEndAddsOneMinuteOnce) {
    Offer o(rw::AdsMode::Fill);
    const float before = o.countdown();
    o.s.press("WatchVideo");
    EXPECT_EQ(o.s.timeScale(), 0);
    EXPECT_TRUE(o.s.active("PermissionForAd"));
    EXPECT_FALSE(o.s.active("Timer"));
    EXPECT_FALSE(o.s.rendered("PauseBtn"));
    EXPECT_FALSE(o.s.active("CamBtn"));
    EXPECT_TRUE(o.s.gm().b_IsDialogOpened);
    o.s.press("WatchVideo_yes");
    o.wait(0.1);
    ASSERT_TRUE(o.videoUp());
    o.wait(kVideoSeconds + 0.1);  // the reward comes when the video has run
    EXPECT_EQ(o.countdown(), before + 60);
    EXPECT_TRUE(o.s.active("youAreRewarded"));
    EXPECT_FALSE(o.s.active("PermissionForAd"));
    EXPECT_EQ(o.s.timeScale(), 0);  // frozen until the player closes the confirmation
    o.sdk->pressClose();
    o.wait(0.1);
    // An answer the ad manager repeats, or one a later video brings, pays nothing more.
    o.s.press("RewardSuccessfull");
    EXPECT_EQ(o.countdown(), before + 60);
    o.s.press("ok_RewardedPannel");
    EXPECT_EQ(o.s.timeScale(), 1);
    EXPECT_FALSE(o.s.active("youAreRewarded"));
    EXPECT_TRUE(o.s.active("Timer"));
    EXPECT_TRUE(o.s.rendered("PauseBtn"));
    EXPECT_TRUE(o.s.buttonEnabled("PauseBtn"));
    EXPECT_TRUE(o.s.active("CamBtn"));  // the view can be changed again
    EXPECT_FALSE(o.s.gm().b_IsDialogOpened);
}

TEST(RewardedOffer, AVideoAnotherButtonShowsLaterPaysNothing) {
    Offer o(rw::AdsMode::Fill);
    o.s.press("WatchVideo");
    o.s.press("WatchVideo_yes");
    o.wait(kVideoSeconds + 0.3);
    o.sdk->pressClose();
    o.s.press("ok_RewardedPannel");
    const float after = o.countdown();
    o.s.engine.time().timeScale = 0;  // the countdown stands still while we look
    o.wait(0.5);                      // the next rewarded video loads
    MobAdsNetwork* ads = MobAdsNetwork::instance.get();
    ASSERT_TRUE(ads && ads->rewardedAd && ads->rewardedAd->isLoaded());
    // The manager's test button shows its loaded video; its reward still calls the offer's old answer.
    ads->ShowRewardedVideo();
    o.wait(kVideoSeconds + 0.3);
    EXPECT_EQ(o.countdown(), after);
    EXPECT_FALSE(o.s.active("youAreRewarded"));
}

TEST(RewardedOffer, NothingIsAddedWithoutAFinishedVideo) {
    struct Case {
        const char* what;
        rw::AdsMode mode;
        rw::Reachability network;
        bool closeEarly;
        bool checkPanel;      // the check-internet panel opens
        bool permissionStays; // the permission panel is still up
        float timeScale;      // while the player looks at what came of it
    };
    const Case cases[] = {
        {"no fill", rw::AdsMode::NoFill, rw::Reachability::Lan, false, true, true, 1},
        {"offline", rw::AdsMode::Fill, rw::Reachability::None, false, true, false, 0},
        {"closed early", rw::AdsMode::Fill, rw::Reachability::Lan, true, false, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Offer o(c.mode, c.network);
        const float before = o.countdown();
        const long showsBefore = long(o.sdk->stats().shows);
        o.s.press("WatchVideo");
        o.s.press("WatchVideo_yes");
        o.wait(0.3);
        if (c.closeEarly) {
            ASSERT_TRUE(o.videoUp());
            EXPECT_TRUE(o.sdk->pressClose());
        }
        o.wait(kVideoSeconds + 0.5);
        EXPECT_EQ(o.s.active("CheckInternet"), c.checkPanel);
        EXPECT_EQ(o.s.active("PermissionForAd"), c.permissionStays);
        EXPECT_FALSE(o.s.active("youAreRewarded"));
        EXPECT_EQ(o.s.timeScale(), c.timeScale);
        if (c.network == rw::Reachability::None) {
            EXPECT_EQ(long(o.sdk->stats().shows), showsBefore);  // no ad was asked for
        }
        // Back to play by the panel's own button; nothing was added, whatever answer comes now.
        o.s.press(c.checkPanel ? "Ok_CheckInternet" : "WatchVideo_No");
        EXPECT_EQ(o.s.timeScale(), 1);
        EXPECT_FALSE(o.s.active("CheckInternet"));
        EXPECT_TRUE(o.s.active("CamBtn"));
        o.s.press("RewardSuccessfull");
        EXPECT_FALSE(o.s.active("youAreRewarded"));
        EXPECT_LE(o.countdown(), before);
        EXPECT_GT(o.countdown(), before - 3);  // only the time that ran since
    }
}

TEST(RewardedOffer, DecliningGoesBackToPlayWithTheCountdownWhereItStood) {
    Offer o(rw::AdsMode::Fill);
    const float before = o.countdown();
    o.s.press("WatchVideo");
    o.wait(2);
    EXPECT_EQ(o.countdown(), before);  // frozen while the panel is up
    o.s.press("WatchVideo_No");
    EXPECT_EQ(o.s.timeScale(), 1);
    EXPECT_FALSE(o.s.active("PermissionForAd"));
    EXPECT_TRUE(o.s.active("Timer"));
    EXPECT_FALSE(o.s.gm().b_IsDialogOpened);
    o.wait(1);
    EXPECT_NEAR(o.countdown(), before - 1, 0.05f);
}

}  // namespace

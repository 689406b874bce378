// Pause, game over, level complete and the actions behind the dialogs' buttons, on the real play scene with
// time driven by hand.
#include <filesystem>
#include <string>
#include <vector>

#include "ads_probe.hpp"
#include "game/gameplay/hud_controls.hpp"
#include "game/missions/gamewin.hpp"
#include "game/state/bool_prefs.hpp"
#include "play_scene_fixture.hpp"

namespace {

using playtest::PlayScene;
using playtest::Start;
using playtest::startPlaying;

// Time left in seconds, with the last field counted in hundredths: 0 minutes, 49 seconds and 100
// hundredths make 50.
double countdown(PlayScene& s) { return s.gm().f_Munites * 60 + s.gm().f_Seconds + s.gm().f_Miliseconds / 100; }

// Compares whole lines, so the level prefix and the spacing after it must match exactly.
size_t countLines(PlayScene& s, const std::string& line) {
    const auto lines = s.log.lines();
    return size_t(std::count(lines.begin(), lines.end(), line));
}

// A dialog's local x tells where it is: 10 is its parked place and 0 is in view. The checks made
// straight after the press cover what changes at once; those after 0.55 s cover what waits for the
// slide to end.
TEST(Pause, FreezesPlayOnceTheDialogArrivesAndResumeLetsItRun) {
    struct Case {
        int level;
        int stage;  // the record's `i`
        int marker;
    };
    // Level 3 appears twice because its marker follows the stage: stage 1 hides marker 2 and stage
    // 2 hides marker 3. The stage is written after play has started and before the pause reads it.
    for (const Case& c : {Case{1, 1, 0}, Case{3, 1, 2}, Case{3, 2, 3}, Case{5, 1, 5}}) {
        SCOPED_TRACE("level " + std::to_string(c.level) + " stage " + std::to_string(c.stage));
        PlayScene s({c.level, 1, 1});
        startPlaying(s);
        s.gm().i = c.stage;
        s.press("PauseBtnUp");
        EXPECT_TRUE(s.markerHidden(c.marker));
        EXPECT_TRUE(s.gm().b_IsDialogOpened);
        EXPECT_FALSE(s.active("Timer"));
        EXPECT_FALSE(s.active("WatchVideoBtn"));
        EXPECT_FALSE(s.rendered("PauseBtn"));
        EXPECT_FALSE(s.buttonEnabled("PauseBtn"));
        EXPECT_FALSE(s.active("CamBtn"));
        EXPECT_EQ(s.timeScale(), 1);  // play runs while the dialog slides in
        s.seconds(0.55);
        EXPECT_EQ(s.localX("PauseDialog"), 0);
        EXPECT_EQ(s.timeScale(), 0);

        // With the time scale at 0 the countdown must not move at all, so the two readings are
        // compared exactly. The same value serves after the resume, where any smaller reading
        // shows that the clock runs again.
        const double frozen = countdown(s);
        s.seconds(5);
        EXPECT_EQ(countdown(s), frozen);

        s.press("ResumeBtnUp");
        EXPECT_EQ(s.timeScale(), 1);
        EXPECT_FALSE(s.markerHidden(c.marker));
        EXPECT_FALSE(s.gm().b_IsDialogOpened);
        EXPECT_TRUE(s.active("Timer"));
        EXPECT_TRUE(s.active("WatchVideoBtn"));
        EXPECT_TRUE(s.rendered("PauseBtn"));
        EXPECT_TRUE(s.buttonEnabled("PauseBtn"));
        EXPECT_TRUE(s.active("CamBtn"));  // the view can be changed again
        // The machine buttons stay hidden until a mission shows them, except the cutter in level 5.
        EXPECT_EQ(s.rendered("cut1"), c.level == 5);
        EXPECT_FALSE(s.rendered("dri"));
        s.seconds(0.55);
        EXPECT_EQ(s.localX("PauseDialog"), 10);
        EXPECT_LT(countdown(s), frozen);
    }
}

// Both arrows are checked through their own active flags, right after each press and with no
// frames run, so the change may not wait for the dialog's slide.
TEST(Pause, LevelsOneAndTwoPutTheirGuidanceArrowsAwayAndBack) {
    PlayScene s({2, 1, 1});
    startPlaying(s);
    s.press("PauseBtnUp");
    EXPECT_FALSE(s.object("Arrow1").activeSelf());
    EXPECT_FALSE(s.object("Arrow2").activeSelf());
    s.press("ResumeBtnUp");
    EXPECT_TRUE(s.object("Arrow1").activeSelf());
    EXPECT_TRUE(s.object("Arrow2").activeSelf());
}

// A closing action pressed while its dialog still slides in: the slide's arrival used to freeze the game
// with the dialog already gone.
TEST(ClosingDuringTheSlide, NeverLeavesTheGameFrozen) {
    struct Case {
        const char* name;
        void (*open)(PlayScene&);
        const char* close;
        bool reloads;  // the action leaves the scene (through the loading screen)
    };
    const Case cases[] = {
        {"resume", [](PlayScene& s) { s.press("PauseBtnUp"); }, "ResumeBtnUp", false},
        {"replay from pause", [](PlayScene& s) { s.press("PauseBtnUp"); }, "ReplayBtnUp", true},
        {"menu from game over", [](PlayScene& s) { s.press("ShowGameOverDialog"); }, "MenuBtnUp", true},
        {"replay from level complete", [](PlayScene& s) { s.press("ShowLevelCompleteDialog"); }, "ReplayBtnUp", true},
        {"next from level complete", [](PlayScene& s) { s.press("ShowLevelCompleteDialog"); }, "NextLevelBtnUp", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayScene s({3, 1, 1});
        startPlaying(s);
        c.open(s);
        // 0.2 s is well short of the roughly half second a slide takes, so the closing action
        // lands while the dialog is still moving. The full second after it runs past the moment of
        // arrival, when a leftover freeze would show as a time scale of 0.
        s.seconds(0.2);
        s.press(c.close);
        s.seconds(1);
        EXPECT_EQ(s.timeScale(), 1);
        if (!c.reloads) continue;
        // Read while the old scene is still up: 1 s has passed since the press, and the 3.5 s that
        // follow bring the total to 4.5 s, past the 4 s load. A controller with this same id
        // afterwards would mean that the scene never changed.
        const uint64_t before = s.controller().id();
        s.seconds(3.5);  // the loading screen's (or overlay's) 4 s run in game time
        // The menu has no controller; a reloaded play scene has a new one.
        EXPECT_TRUE(!GameController::instance || GameController::instance->id() != before);
    }
}

// Level 5 allows 50 s. At 49.5 s the game must still be on, and the next 1.5 s take it to 51 s,
// which leaves room for the frames lost at each second's turn.
TEST(GameOver, TheCountdownRunningOutShowsTheDialogOnce) {
    PlayScene s({5, 1, 1});
    startPlaying(s);
    s.seconds(49.5);
    EXPECT_FALSE(s.controller().gamover);
    // Each second starts again from 100 hundredths in the frame after it ran out, so at 60 frames a second
    // the 50 s take up to a frame a second longer.
    s.seconds(1.5);
    EXPECT_TRUE(s.controller().gamover);
    EXPECT_FALSE(s.controller().ontime);
    EXPECT_FALSE(s.gm().b_IsGameOver);  // turned into the dialog and cleared
    EXPECT_FALSE(s.gm().b_IsTimeEnable);
    EXPECT_EQ(s.object("TimerText").getComponent<rw::SpriteLabel>()->text, "0:0:0");
    s.seconds(0.6);
    EXPECT_EQ(s.localX("GameOverDialog"), 0);
    EXPECT_EQ(s.timeScale(), 0);
    // Expired again (a stray write): the dialog is shown at most once per scene.
    s.gm().b_IsGameOver = true;
    s.frames(5);
    // The log is counted over the whole scene, so the one line allowed here is the one from the
    // first showing.
    EXPECT_EQ(countLines(s, "info:  here Timescale=0"), 1u);
}

// The win zone's rate is a global shared by the scenes, so each case sets it to 5 again. Levels 2,
// 5 and 6 must bring it to 0, while level 7 leaves it at 5.
TEST(GameOver, HidesTheHudOfItsLevelAndStopsTheWinZone) {
    // The drill's spin rate, which the missions bind for the controller to stop.
    float& winSpeed = gamewin::speed;
    struct Case {
        int level;
        int marker;
        const char* tool;
        float winSpeedAfter;
    };
    for (const Case& c : {Case{2, 1, "dri", 0}, Case{5, 5, "cut1", 0}, Case{6, 6, "dumb", 0}, Case{7, 7, "dri", 5}}) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        PlayScene s({c.level, 1, 1});
        startPlaying(s);
        winSpeed = 5;  // after the scene's win zone has started, which sets its own rate
        // Machine buttons start hidden, so the level's tool is shown first; otherwise the check
        // that game over hides it would pass without anything having happened.
        HudControls::show(s.engine.world(), c.tool, "test");
        s.press("ShowGameOverDialog");
        EXPECT_TRUE(s.markerHidden(c.marker));
        EXPECT_FALSE(s.rendered(c.tool));
        EXPECT_FALSE(s.rendered("PauseBtn"));
        EXPECT_FALSE(s.active("Timer"));
        EXPECT_FALSE(s.active("WatchVideoBtn"));
        EXPECT_FALSE(s.active("CamBtn"));
        // Level 2 is the one case here that puts the grabber away; in levels 5, 6 and 7 it must
        // stay active.
        EXPECT_EQ(s.object("Grabber").activeSelf(), c.level != 2);
        EXPECT_EQ(winSpeed, c.winSpeedAfter);
    }
}

// The stored count never goes down: it becomes the larger of the old count and the level just won.
// Winning level 3 with 1 stored gives 3, while winning level 1 again with 3 stored keeps 3. Level
// 8 has no next level, so its count stays at 7 and no lock is opened.
TEST(LevelComplete, UnlocksTheNextLevelInTheStoreAndFreezesPlayOnArrival) {
    struct Case {
        int level;
        int unlockedBefore;
        const char* openedKey;  // null: nothing stored
        int unlockedAfter;
    };
    const Case cases[] = {
        {1, 0, "LEVEL_2_LOCKED", 1}, {3, 1, "LEVEL_4_LOCKED", 3}, {5, 2, "LEVEL_6_LOCKED", 5},
        {1, 3, "LEVEL_2_LOCKED", 3}, {8, 7, nullptr, 7},
    };
    const rw::test::TempDir temp;
    const auto dir = temp.path() / "store";
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        // Each case starts from an empty directory, so locks opened by the case before cannot make
        // this one pass.
        std::filesystem::remove_all(dir);
        {
            // The file store is declared before the scene so that it outlives it, and the inner
            // block ends the life of both before the directory is read again. What the later
            // checks see has therefore come from disk and not from memory.
            rw::KeyValueStore file(dir);
            for (int l = 2; l <= 8; ++l) BoolPrefs::set(file, "LEVEL_" + std::to_string(l) + "_LOCKED", true);
            file.setInt("LevelsUnlocked", c.unlockedBefore);
            rw::KeyValueStore* stored = &file;
            PlayScene s({c.level, 1, 1, false, [stored](PlayScene& p) { p.engine.provide(stored); }});
            startPlaying(s);
            s.press("ShowLevelCompleteDialog");
            EXPECT_EQ(s.timeScale(), 1);
            s.seconds(0.55);
            const char* dialog = c.level == 8 ? "GameCompleteDialog" : "LevelCompleteDialog";
            EXPECT_EQ(s.localX(dialog), 0);
            EXPECT_EQ(s.localX(c.level == 8 ? "LevelCompleteDialog" : "GameCompleteDialog"), 10);
            EXPECT_EQ(s.timeScale(), 0);
            // Gives the engine the scene's own store again, so it no longer points at the file
            // store when the block ends.
            s.engine.provide(&s.store);
        }
        rw::KeyValueStore reopened(dir);  // what a restart reads
        for (int l = 2; l <= 8; ++l) {
            const std::string key = "LEVEL_" + std::to_string(l) + "_LOCKED";
            // Every lock was set to true beforehand, so each key must still read true except the
            // one this level opens. With no opened key, as for level 8, all seven stay locked.
            EXPECT_EQ(BoolPrefs::get(reopened, key), !(c.openedKey && key == c.openedKey)) << key;
        }
        EXPECT_EQ(reopened.getInt("LevelsUnlocked"), c.unlockedAfter);
    }
}

TEST(LevelComplete, AReportRepeatedLaterChangesNothing) {
    PlayScene s({4, 1, 1});
    // The network is forced on before the ads are added, so that an interstitial can be loaded by
    // the time play starts; the assertion below stops the test if none is.
    s.device.forceReachability(rw::Reachability::Lan);
    auto ads = AdsProbe::add(s.engine);
    startPlaying(s);
    ASSERT_TRUE(ads->interstitialReady());
    s.press("ShowLevelCompleteDialog");
    EXPECT_EQ(ads->shows(), 1);
    s.seconds(0.2);
    ads->close();
    s.seconds(0.6);
    ASSERT_EQ(s.timeScale(), 0);
    // Taken after the first ad has been closed and the dialog has come to rest, so that loads
    // belonging to the first report are not charged to the repeated one.
    const long loads = ads->loadRequests();
    // Load counts, stage zones and the cutscene timer may all report the level's end again.
    s.press("ShowLevelCompleteDialog");
    s.seconds(0.6);
    EXPECT_EQ(s.timeScale(), 0);
    EXPECT_EQ(ads->shows(), 1);
    EXPECT_EQ(ads->loadRequests(), loads);
    // Repeated during the next-level overlay, it must not freeze the overlay.
    s.press("NextLevelBtnUp");
    s.seconds(1);
    s.press("ShowLevelCompleteDialog");
    s.seconds(4);
    // The level goes from 4 to 5 and no further: 5 s have run since the press, enough for the
    // overlay's 4 s, and the repeated report has neither stopped the change nor advanced the level
    // twice.
    EXPECT_EQ(s.gm().i_CurrentLevel, 5);
}

TEST(LevelComplete, AWonLevelCannotThenRunOutOfTime) {
    PlayScene s({5, 1, 1});
    startPlaying(s);
    // 45 of level 5's 50 s are spent, so the level is won with the countdown still running.
    // Completing it must switch the countdown off at once, before the dialog has arrived.
    s.seconds(45);
    s.press("ShowLevelCompleteDialog");
    EXPECT_FALSE(s.gm().b_IsTimeEnable);
    s.seconds(0.2);  // the dialog slides in, time still running
    s.engine.time().timeScale = 1;
    s.seconds(10);
    EXPECT_FALSE(s.controller().gamover);
    EXPECT_EQ(s.localX("GameOverDialog"), 10);
}

// The first result stands: the later game over leaves its own dialog parked at 10 and does not
// push the level-complete dialog from 0.
TEST(LevelComplete, AGameOverAfterItStaysOutOfView) {
    PlayScene s({2, 1, 1});
    startPlaying(s);
    s.press("ShowLevelCompleteDialog");
    s.seconds(0.6);
    s.press("ShowGameOverDialog");
    s.seconds(0.6);
    EXPECT_EQ(s.localX("GameOverDialog"), 10);
    EXPECT_EQ(s.localX("LevelCompleteDialog"), 0);
}

TEST(LevelComplete, PutsTheCamerasBackAndHidesItsLevelsHud) {
    struct Case {
        int level;
        int stage;
        int marker;
        const char* cutsceneCamera;
    };
    // Level 3 hides marker 3 here even at stage 1, where a pause at that stage hides marker 2, so
    // the pause's stage rule must not be carried over to this dialog.
    for (const Case& c : {Case{1, 1, 0, "CameraLevel1"}, Case{3, 1, 3, "CameraLevel2"}, Case{5, 1, 5, "CameraLevel5"},
                          Case{8, 1, 8, "CameraLevel6"}}) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        PlayScene s({c.level, 1, 1});
        startPlaying(s);
        s.gm().i = c.stage;
        // Sets up by hand the cameras a cutscene leaves behind: its own on, the chase and HUD
        // cameras off. The dialog must undo all three in the same press, as no frame runs before
        // the checks.
        s.object(c.cutsceneCamera).setActive(true);
        s.object("RCCMainCamera").setActive(false);
        s.object("tk2dCamera").setActive(false);
        s.press("ShowLevelCompleteDialog");
        EXPECT_FALSE(s.active(c.cutsceneCamera));
        EXPECT_TRUE(s.active("RCCMainCamera"));
        EXPECT_TRUE(s.active("tk2dCamera"));
        EXPECT_TRUE(s.markerHidden(c.marker));
        EXPECT_FALSE(s.rendered("PauseBtn"));
        EXPECT_FALSE(s.active("Timer"));
        EXPECT_TRUE(s.controller().gamecomplete);
    }
}

TEST(NextLevel, RunsTheOverlayAndReloadsThePlaySceneOnTheNextLevel) {
    PlayScene s({7, 1, 1});
    s.device.forceReachability(rw::Reachability::Lan);
    auto ads = AdsProbe::add(s.engine);
    startPlaying(s);
    // A value other than the starting 1, so that the reset checked after the reload can be seen.
    s.gm().b = 4;
    s.press("ShowLevelCompleteDialog");
    s.seconds(0.2);
    ads->close();
    s.seconds(0.6);
    ASSERT_EQ(s.timeScale(), 0);
    // The level-complete ad has already been shown and closed, so one more than this count is the
    // overlay's own ad.
    const long shows = ads->shows();
    // Opened on purpose, so that the overlay has an internet dialog to put away.
    s.object("CheckInternet").setActive(true);

    s.press("NextLevelBtnUp");
    EXPECT_EQ(s.timeScale(), 1);
    s.seconds(0.55);  // the dialog slides away, then the overlay
    // The dialog leaves on the far side, to -8, and does not return to its parked place at 10.
    EXPECT_EQ(s.localX("LevelCompleteDialog"), -8);
    for (const char* d : {"PauseDialog", "GameOverDialog", "LevelCompleteDialog", "CheckInternet"})
        EXPECT_FALSE(s.object(d).activeSelf()) << d;
    EXPECT_FALSE(s.active("Model_Trucks_Flatbed 3"));
    EXPECT_TRUE(s.active("NextLevelLoading"));
    EXPECT_TRUE(s.active("LoadingCaptionAd"));  // online: the caption announces an advert
    EXPECT_FALSE(s.object("LoadingCaption").activeSelf());
    EXPECT_FALSE(s.rendered("PauseBtn"));

    s.seconds(2);
    EXPECT_EQ(ads->shows(), shows + 1);
    // The id is taken while the overlay still runs, about 2.5 s into its 4 s, so the wait below
    // can tell the reloaded scene's controller from this one.
    const uint64_t old = s.controller().id();
    s.seconds(2);
    ASSERT_TRUE(s.untilNewController(old));
    EXPECT_EQ(s.gm().i_CurrentLevel, 8);
    EXPECT_EQ(s.gm().b, 1);  // reset by the new level's start
    EXPECT_EQ(s.object("BgMission").getComponent<rw::Sprite>()->sprite, "8");
}

// This button skips the slide and the overlay: no frame runs after the press, so the reset, the
// step from level 3 to 4 and the start of the load must all happen inside the one call.
TEST(NextLevel, LevelsOneToSixResetTheStageValuesBeforeTheLoad) {
    PlayScene s({3, 1, 1});
    startPlaying(s);
    s.gm().b = 3;
    s.gm().i = 2;
    s.press("NextBtnActive");
    EXPECT_EQ(s.gm().b, 1);
    EXPECT_EQ(s.gm().i, 1);
    EXPECT_EQ(s.gm().i_CurrentLevel, 4);
    EXPECT_TRUE(s.object("LevelCompleteBanner").activeSelf());
    EXPECT_TRUE(s.engine.scenes().loading());
}

TEST(NextLevel, AfterTheLastLevelGoesToTheMenuAndStaysOnLevelEight) {
    PlayScene s({8, 1, 1});
    startPlaying(s);
    // The flag is static and outlives the scene, so it is raised here to prove that leaving clears
    // it; left up, it would still be set in the next play scene.
    GameController::gameover = true;
    s.press("NextBtnActive");
    EXPECT_EQ(s.gm().i_CurrentLevel, 8);
    EXPECT_FALSE(GameController::gameover);
    s.frames(1);
    EXPECT_EQ(s.engine.scenes().activeIndex(), 0);
    EXPECT_NE(s.engine.world().find("MenuRoot"), nullptr);
}

TEST(Replay, ResetsTheStageOnlyForAChosenVehicleOrLevelsFiveSevenAndEight) {
    struct Case {
        int level, vehicle;
        bool reset;
    };
    // Vehicle 0 stands for none chosen. Level 6 keeps its stage with vehicle 0 and resets it with
    // vehicle 2, while levels 5 and 8 reset it even with vehicle 0.
    for (const Case& c : {Case{6, 0, false}, Case{6, 2, true}, Case{5, 0, true}, Case{8, 0, true}, Case{2, 0, false}}) {
        SCOPED_TRACE("level " + std::to_string(c.level) + " vehicle " + std::to_string(c.vehicle));
        PlayScene s({c.level, c.vehicle, 1});
        startPlaying(s);
        s.press("ShowGameOverDialog");
        s.seconds(0.6);
        GameController::gameover = GameController::levelcomplet = true;
        s.gm().b = 3;
        s.gm().i = 2;
        s.gm().up = s.gm().drill = true;
        s.gm().b_IsDialogOpened = true;
        s.press("ReplayBtnUp");
        EXPECT_EQ(s.gm().b == 1 && s.gm().i == 1 && !s.gm().up && !s.gm().drill, c.reset);
        EXPECT_FALSE(GameController::gameover || GameController::levelcomplet);
        EXPECT_FALSE(s.gm().b_IsDialogOpened);
        EXPECT_EQ(s.timeScale(), 1);
        EXPECT_TRUE(s.active("LoadingPanel"));  // the loading screen
        // Its dialogs are closed at once, before the panel's 4 s.
        EXPECT_FALSE(s.object("GameOverDialog").activeSelf());
        const uint64_t old = s.controller().id();
        // Just short of the panel's 4 s, the old controller must still be the current one; the
        // wait after it then finds its successor, in the play scene at build index 2 and on the
        // same level.
        s.seconds(3.9);
        EXPECT_EQ(GameController::instance->id(), old);
        ASSERT_TRUE(s.untilNewController(old));
        EXPECT_EQ(s.engine.scenes().activeIndex(), 2);
        EXPECT_EQ(s.gm().i_CurrentLevel, c.level);
    }
}

TEST(Menu, LeavesForTheMenuThroughTheLoadingScreen) {
    for (int level : {1, 4}) {
        SCOPED_TRACE("level " + std::to_string(level));
        PlayScene s({level, 1, 1});
        startPlaying(s);
        s.press("PauseBtnUp");
        s.seconds(0.6);
        s.gm().b = 2;
        s.press("MenuBtnUp");
        // Leaving from level 1 sets the stage value back to 1, while level 4 keeps the 2 written
        // above.
        EXPECT_EQ(s.gm().b, level == 1 ? 1 : 2);
        EXPECT_EQ(s.timeScale(), 1);
        s.seconds(4.1);
        EXPECT_EQ(s.engine.scenes().activeIndex(), 0);
    }
}

TEST(FreeMode, PressedOnAFrozenDialogStartsTheSceneRunning) {
    PlayScene s({8, 1, 1});
    startPlaying(s);
    s.press("ShowLevelCompleteDialog");
    s.seconds(0.6);
    ASSERT_EQ(s.timeScale(), 0);
    s.press("FreeLevelUp");
    EXPECT_EQ(s.gm().i_GameMode, 2);
    EXPECT_EQ(s.timeScale(), 1);
    s.frames(2);
    // Game time is measured against the second driven below. A scale left at 0 by the dialog would
    // give a difference of 0 where about 1 is expected.
    const double t = s.engine.time().time;
    s.seconds(1);
    EXPECT_NEAR(s.engine.time().time - t, 1, 0.05);
    EXPECT_FALSE(s.active("TimerBg"));
}

// The address is built by a bare controller without a scene. The identifier is percent-encoded, &
// to %26 and = to %3D, so that neither can end the id parameter or start another; dots pass
// unchanged.
TEST(RateUs, OpensTheAppsStorePageWithItsIdentifierEncoded) {
    GameController c;
    c.storeAddress = "https://store.example.org";
    EXPECT_EQ(c.rateUsAddress("org.roadwright.game"),
              "https://store.example.org/store/apps/details?id=org.roadwright.game&hl=en");
    EXPECT_EQ(c.rateUsAddress("a&b=c"), "https://store.example.org/store/apps/details?id=a%26b%3Dc&hl=en");
}

TEST(RateUs, WithoutAStoreAddressSaysSoAndOpensNothing) {
    PlayScene s({1, 1, 1});
    // Emptied after the scene has started, so an address set by the scene cannot hide the error
    // line.
    s.controller().storeAddress.clear();
    s.press("rateus");
    EXPECT_EQ(countLines(s, "error: GameController: no store address set; the rate page cannot open"), 1u);
}

}  // namespace

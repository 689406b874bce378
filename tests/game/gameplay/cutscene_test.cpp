// The level-end cutscene on the real play scene: each level's camera, object and animation, the wait before
// the level-complete dialog, the car handed back to physics, the time scale and the countdown meanwhile.
#include <string>

#include "play_scene_fixture.hpp"
#include "platform/physics/rigidbody.hpp"
#include "platform/render/animation.hpp"

namespace {

using playtest::PlayScene;
using playtest::Start;
using playtest::startPlaying;

/// The crew's car the cutscenes of levels 5, 7 and 8 hand back to physics: the scene holds it still until then.
rw::Rigidbody& heldCar(PlayScene& s) {
    auto* body = s.object("Model_Cars_SUV").getComponent<rw::Rigidbody>();
    EXPECT_TRUE(body->kinematic());
    return *body;
}

// A missing object, or one without an Animation component, counts as not playing, so a wrong name
// fails the caller's EXPECT_TRUE instead of dereferencing null.
bool animationPlaying(PlayScene& s, const char* name) {
    rw::GameObject* o = s.engine.world().find(name);
    const auto* animation = o ? o->getComponent<rw::Animation>() : nullptr;
    return animation && animation->isPlaying();
}

TEST(Cutscene, EachLevelShowsItsCameraAndObjectThenTheDialogAfterItsWait) {
    struct Case {
        int level;
        const char* camera;
        const char* object;     // null: none
        const char* animation;  // the object whose clip plays; null: none in that level's scene
        int marker;             // hidden as the cutscene starts; -1 none
        double wait;
    };
    for (const Case& c : {Case{1, "CameraLevel1", "MilkTanker", "Milk Animation", 0, 4},
                          Case{2, "CameraLevel1", "PumpTruck", "PumpAnim", -1, 4},
                          Case{3, "CameraLevel2", "Passengers", "Passenger Walking Animation", -1, 4},
                          Case{4, "CameraLevel1", "PumpTruck2", "PumpAnim", 1, 6},
                          Case{5, "CameraLevel7", "MilkTanker2", "Milk Animation", -1, 4},
                          Case{6, "CameraLevel2", nullptr, nullptr, -1, 4},
                          Case{7, "CameraLevel5", "MilkTanker2", "Passenger Walking Animation", 2, 4},
                          Case{8, "CameraLevel6", "PumpTruck2", "Passenger Walking Animation", -1, 4}}) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        PlayScene s({c.level, 1, 1});
        startPlaying(s);
        if (c.marker >= 0) HudControls::setMarkerHidden(s.engine.world(), c.marker, false, "test");
        s.press("ShowAnimation");

        EXPECT_FALSE(s.active("tk2dCamera"));
        EXPECT_FALSE(s.active("RCCMainCamera"));
        EXPECT_TRUE(s.active(c.camera));
        EXPECT_TRUE(!c.object || s.active(c.object));
        EXPECT_TRUE(!c.animation || animationPlaying(s, c.animation));
        EXPECT_TRUE(c.marker < 0 || s.markerHidden(c.marker));
        // The chosen vehicle's guidance arrow stops turning.
        EXPECT_FALSE(s.object("Model_Trucks_Flatbed").getComponent("ArrowHandler")->enabled());
        for (const char* other : {"MilkTanker", "PumpTruck", "PumpTruck2", "Passengers", "MilkTanker2"})
            EXPECT_TRUE((c.object && std::string(other) == c.object) || !s.active(other)) << other;

        s.seconds(c.wait - 0.1);
        EXPECT_FALSE(s.controller().gamecomplete);
        s.seconds(0.2);
        EXPECT_TRUE(s.controller().gamecomplete);
        // The dialog puts the chase camera and the HUD back and the cutscene camera away.
        EXPECT_TRUE(s.active("RCCMainCamera"));
        EXPECT_TRUE(s.active("tk2dCamera"));
        EXPECT_FALSE(s.active(c.camera));
        s.seconds(0.6);
        EXPECT_EQ(s.localX(c.level == 8 ? "GameCompleteDialog" : "LevelCompleteDialog"), 0);
    }
}

// Level 5's record value `check` is never set: its cutscene ends the level all the same.
TEST(Cutscene, LevelsFiveSevenAndEightReleaseTheCarAndEndEvenWithoutIt) {
    for (bool withCar : {true, false}) {
        for (int vehicle : {1, 3}) {
            for (int level : {5, 7, 8}) {
                SCOPED_TRACE("level " + std::to_string(level) + " vehicle " + std::to_string(vehicle) +
                             (withCar ? " with the car" : " without it"));
                PlayScene s({level, vehicle, 1});
                startPlaying(s);
                rw::Rigidbody* body = &heldCar(s);
                if (!withCar) s.object("Model_Cars_SUV").setActive(false);
                s.press("ShowAnimation");
                s.seconds(4.1);
                EXPECT_NE(body->kinematic(), withCar);
                EXPECT_TRUE(s.controller().gamecomplete);
                EXPECT_TRUE(s.active("RCCMainCamera"));
                EXPECT_TRUE(s.active("tk2dCamera"));
            }
        }
    }
}

// Play is frozen before the cutscene begins. Where the level sets the scale back to 1, the wait
// elapses and the level completes; where it stays 0, game time stands still and the wait never
// ends.
TEST(Cutscene, TheTimeScaleIsSetOnlyWhereTheLevelSaysAndTheWaitRunsInGameTime) {
    struct Case {
        int level;
        bool resumes;
    };
    for (const Case& c : {Case{1, false}, Case{2, true}, Case{3, true}, Case{4, false}, Case{6, true},
                          Case{8, true}}) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        PlayScene s({c.level, 1, 1});
        startPlaying(s);
        s.engine.time().timeScale = 0;
        s.press("ShowAnimation");
        EXPECT_EQ(s.timeScale(), c.resumes ? 1 : 0);
        // Eight driven seconds outlast even level 4's 6 s wait, so an incomplete level means
        // frozen time and not too short a run.
        s.seconds(8);
        EXPECT_EQ(s.controller().gamecomplete, c.resumes);
    }
}

// Won in its last seconds: neither the countdown running out nor a fail zone touched during the cutscene
// turns the level into a game over, in any level that plays one.
TEST(Cutscene, NoGameOverDuringTheCutsceneTurnsTheWonLevelIntoALostOne) {
    for (int level : {3, 4, 5, 6, 7}) {
        for (bool failZone : {false, true}) {
            SCOPED_TRACE("level " + std::to_string(level) + (failZone ? ", fail zone" : ", countdown"));
            PlayScene s({level, 1, 1});
            startPlaying(s);
            s.gm().f_Munites = 0;
            s.gm().f_Seconds = 1;
            s.press("ShowAnimation");
            EXPECT_FALSE(s.gm().b_IsTimeEnable);
            s.seconds(1.5);
            if (failZone) s.press("ShowGameOverDialog");
            // Expired a moment before the cutscene started, the countdown's flag is still up for the check.
            if (!failZone) s.gm().b_IsGameOver = true;
            s.frames(2);
            EXPECT_FALSE(s.controller().gamover);
            s.seconds(level == 4 ? 4.7 : 2.7);
            EXPECT_TRUE(s.controller().gamecomplete);
            s.seconds(0.6);
            EXPECT_EQ(s.localX("LevelCompleteDialog"), 0);
            EXPECT_EQ(s.localX("GameOverDialog"), 10);
        }
    }
}

// A stage zone may complete the level before or after the end-of-level handler starts the cutscene on the
// same contact: either way the level-complete dialog ends up on screen with the HUD camera on.
TEST(Cutscene, ALevelCompletedBeforeOrAfterTheCutsceneStartsKeepsItsDialogInView) {
    for (int level : {3, 5, 7}) {
        for (bool completeFirst : {true, false}) {
            SCOPED_TRACE("level " + std::to_string(level) + (completeFirst ? ", completed first" : ", cutscene first"));
            PlayScene s({level, 1, 1});
            startPlaying(s);
            if (completeFirst) s.press("ShowLevelCompleteDialog");
            s.press("ShowAnimation");
            if (!completeFirst) s.press("ShowLevelCompleteDialog");
            for (double waited = 0; waited < 5; waited += 0.5) {
                s.seconds(0.5);
                EXPECT_TRUE(s.active("tk2dCamera")) << waited;
                EXPECT_TRUE(s.active("RCCMainCamera")) << waited;
            }
            EXPECT_EQ(s.localX("LevelCompleteDialog"), 0);
        }
    }
}

TEST(Cutscene, OutsideTheEightLevelsOnlyTheHudGoes) {
    PlayScene s({9, 1, 2});
    s.press("ShowAnimation");
    EXPECT_FALSE(s.active("tk2dCamera"));
    EXPECT_TRUE(s.active("RCCMainCamera"));
    // Seven seconds outlast the longest wait of the eight levels, 6 s, so a completion timer
    // started by mistake would have fired by now.
    s.seconds(7);
    EXPECT_FALSE(s.controller().gamecomplete);
}

TEST(Cutscene, ThePoliceCarShowsForOneSecondWhileItsClipPlays) {
    PlayScene s({3, 1, 1});
    startPlaying(s);
    s.press("Second_Animation");
    EXPECT_TRUE(s.active("Police"));
    EXPECT_TRUE(animationPlaying(s, "Police"));
    // The clip is on the parent but moves its child, so the child's local position is the one to
    // measure.
    rw::GameObject& car = s.ref(s.object("Police").children().at(0));
    const rw::Vec3 before = car.localPosition();
    s.seconds(0.5);
    EXPECT_GT(glm::distance(car.localPosition(), before), 5);
    // 0.5 s and 0.55 s make 1.05 s, just past the one second the car is shown.
    s.seconds(0.55);
    EXPECT_FALSE(s.active("Police"));
}

}  // namespace

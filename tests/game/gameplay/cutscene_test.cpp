// The level-end cutscene on the real play scene: each level's camera, object and animation, the wait before
// the level-complete dialog, level 5's release without a dialog, the time scale and the countdown meanwhile.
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

TEST(Cutscene, LevelFiveHandsTheCarBackAndCompletesOnlyWhenItsStageSaysSo) {
    for (bool checked : {false, true}) {
        SCOPED_TRACE(checked ? "checked" : "not checked");
        PlayScene s({5, 3, 1});
        startPlaying(s);
        rw::Rigidbody* body = &heldCar(s);
        s.gm().check = checked;
        s.press("ShowAnimation");
        EXPECT_TRUE(s.active("CameraLevel7"));
        EXPECT_TRUE(s.active("MilkTanker2"));
        EXPECT_TRUE(animationPlaying(s, "Milk Animation"));
        // The level goes on under the cutscene: its countdown keeps running.
        EXPECT_TRUE(s.gm().b_IsTimeEnable);
        s.seconds(4.1);
        EXPECT_FALSE(s.active("CameraLevel7"));
        EXPECT_FALSE(body->kinematic());
        EXPECT_EQ(s.controller().gamecomplete, checked);
        EXPECT_FALSE(s.gm().check);
    }
}

TEST(Cutscene, LevelsSevenAndEightReleaseTheCarAndEndEvenWithoutIt) {
    for (bool withCar : {true, false}) {
        for (int vehicle : {1, 3}) {
            for (int level : {7, 8}) {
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
            }
        }
    }
}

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
        s.seconds(8);
        EXPECT_EQ(s.controller().gamecomplete, c.resumes);
    }
}

TEST(Cutscene, ACountdownRunningOutDuringTheCutsceneDoesNotTurnTheWonLevelIntoAGameOver) {
    PlayScene s({4, 1, 1});
    startPlaying(s);
    s.gm().f_Munites = 0;
    s.gm().f_Seconds = 2;
    s.press("ShowAnimation");
    EXPECT_FALSE(s.gm().b_IsTimeEnable);
    s.seconds(6.1);
    EXPECT_FALSE(s.controller().gamover);
    EXPECT_TRUE(s.controller().gamecomplete);
    s.seconds(0.6);
    EXPECT_EQ(s.localX("LevelCompleteDialog"), 0);
    EXPECT_EQ(s.localX("GameOverDialog"), 10);
}

TEST(Cutscene, OutsideTheEightLevelsOnlyTheHudGoes) {
    PlayScene s({9, 1, 2});
    s.press("ShowAnimation");
    EXPECT_FALSE(s.active("tk2dCamera"));
    EXPECT_TRUE(s.active("RCCMainCamera"));
    s.seconds(7);
    EXPECT_FALSE(s.controller().gamecomplete);
}

TEST(Cutscene, ThePoliceCarShowsForOneSecondWhileItsClipPlays) {
    PlayScene s({3, 1, 1});
    startPlaying(s);
    s.press("Second_Animation");
    EXPECT_TRUE(s.active("Police"));
    EXPECT_TRUE(animationPlaying(s, "Police"));
    rw::GameObject& car = s.ref(s.object("Police").children().at(0));
    const rw::Vec3 before = car.localPosition();
    s.seconds(0.5);
    EXPECT_GT(glm::distance(car.localPosition(), before), 5);
    s.seconds(0.55);
    EXPECT_FALSE(s.active("Police"));
}

}  // namespace

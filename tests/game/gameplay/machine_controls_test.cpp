// The machine buttons on the real play scene: the flags each action flips and where its part turns to.
#include <cmath>
#include <string>
#include <vector>

#include "game/audio/sounds_manager.hpp"
#include "platform/audio/audio_system.hpp"
#include "play_scene_fixture.hpp"

namespace {

using playtest::PlayScene;
using playtest::startPlaying;

/// Degrees between the part's local rotation and `degrees` about one axis (an angle triple can read back as
/// another one for the same rotation, so rotations are compared, not triples).
float offBy(PlayScene& s, const std::string& part, int axis, float degrees) {
    rw::Vec3 e(0);
    e[axis] = degrees;
    const rw::Quat want = rw::quatFromEulerDegrees(e);
    const float d = std::min(1.f, std::abs(glm::dot(want, s.object(part).localRotation())));
    return glm::degrees(2 * std::acos(d));
}

TEST(ArmButton, RaisesAndLowersTheArmAndSetsTheFlagsByLevel) {
    struct Case {
        int level;
        bool upAtOnce;     // `up` right after the raise press
        float raisedTo;    // arm angle after the raise has run
    };
    for (const Case& c : {Case{1, true, 12}, Case{2, false, 18}, Case{4, true, 12}}) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        PlayScene s({c.level, 1, 1});
        s.controller().up();
        EXPECT_TRUE(GameController::down1);
        EXPECT_EQ(s.gm().up, c.upAtOnce);
        s.seconds(1);
        EXPECT_EQ(s.gm().up, c.upAtOnce);  // level 2 counts the arm as raised only once it arrives
        s.seconds(1.1);
        EXPECT_TRUE(s.gm().up);
        EXPECT_LT(offBy(s, "machine", 0, c.raisedTo), 0.01f);

        s.controller().up();  // lower
        EXPECT_FALSE(s.gm().up);
        EXPECT_FALSE(GameController::down1);
        s.seconds(2.1);
        EXPECT_FALSE(s.gm().up);
        EXPECT_LT(offBy(s, "machine", 0, -10), 0.01f);
    }
}

TEST(ArmButton, InLevelSixOnlyMarksThePress) {
    PlayScene s({6, 1, 1});
    const rw::Quat before = s.object("machine").localRotation();
    s.controller().up();
    s.seconds(2.1);
    EXPECT_TRUE(GameController::down1);
    EXPECT_FALSE(s.gm().up);
    EXPECT_EQ(s.object("machine").localRotation(), before);
}

TEST(ToggleButtons, EachPressFlipsItsFlagAndTurnsItsPart) {
    struct Case {
        const char* name;
        int level;
        void (GameController::*press)();
        bool GameManager::*flag;
        const char* part;
        float first, second;  // x angle after the first and the second press
        float seconds;
    };
    const Case cases[] = {
        {"drill head", 1, &GameController::down, &GameManager::down, "Drill", -15, 10, 2},
        {"cutter", 1, &GameController::cut, &GameManager::cut, "cutt", 30, -40, 2},
        {"tipper", 6, &GameController::dumb1, &GameManager::dum, "truckbody1", -120, -90, 0.1f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayScene s({c.level, 1, 1});
        GameController& gc = s.controller();
        (gc.*c.press)();
        EXPECT_TRUE(s.gm().*c.flag);
        s.seconds(c.seconds + 0.05f);
        EXPECT_LT(offBy(s, c.part, 0, c.first), 0.01f);
        (gc.*c.press)();
        EXPECT_FALSE(s.gm().*c.flag);
        s.seconds(c.seconds + 0.05f);
        EXPECT_LT(offBy(s, c.part, 0, c.second), 0.01f);
    }
}

TEST(ToggleButtons, TheTipperWorksOnlyInLevelSix) {
    PlayScene s({5, 1, 1});
    const rw::Quat before = s.object("truckbody1").localRotation();
    s.controller().dumb1();
    s.seconds(0.5);
    EXPECT_FALSE(s.gm().dum);
    EXPECT_EQ(s.object("truckbody1").localRotation(), before);
}

// The load sliding off is heard from the tipper body each time it tips, not when it is levelled again.
TEST(ToggleButtons, TippingPlaysTheLoadSlidingOffFromTheBody) {
    PlayScene s({6, 1, 1, false, [](PlayScene& p) {
                     p.engine.addSystem(
                         std::make_unique<rw::AudioSystem>(rw::AudioSettings{.useDevice = false, .synthesise = false}));
                     registerSoundsManager(p.engine);
                 }});
    GameController& gc = s.controller();
    gc.dumb1();
    rw::GameObject* holder = s.object("truckbody1").findChild("tipping");
    ASSERT_TRUE(holder);
    auto* sliding = holder->getComponent<rw::AudioSource>();
    ASSERT_TRUE(sliding);
    EXPECT_TRUE(sliding->isPlaying());
    EXPECT_EQ(sliding->clip(), "tipping");
    EXPECT_FALSE(sliding->loop());
    EXPECT_TRUE(sliding->spatial());
    s.seconds(1.5);  // the silent stand-in clip lasts a second
    ASSERT_FALSE(sliding->isPlaying());
    gc.dumb1();  // levelled
    s.frames(1);
    EXPECT_FALSE(sliding->isPlaying());
    gc.dumb1();  // tipped again: the same source
    EXPECT_TRUE(sliding->isPlaying());
    EXPECT_EQ(s.object("truckbody1").children().size(), 1u);
}

TEST(SwingButton, CyclesThroughItsFourStepsAndCarriesOverLevels) {
    struct Step {
        bool right, left;
        int a;
        float target;
    };
    // From the fresh record (false, false, 1).
    const std::vector<Step> steps = {{true, true, 1, 75}, {true, false, 1, 0}, {true, true, 2, -75},
                                     {false, true, 1, 0}, {true, true, 1, 75}};
    PlayScene s({1, 1, 1});
    for (size_t k = 0; k < steps.size(); ++k) {
        SCOPED_TRACE("press " + std::to_string(k + 1));
        s.controller().left1();
        EXPECT_EQ(s.gm().right, steps[k].right);
        EXPECT_EQ(s.gm().left, steps[k].left);
        EXPECT_EQ(s.gm().a, steps[k].a);
        s.seconds(4.05);
        EXPECT_LT(offBy(s, "Excavator", 1, steps[k].target), 0.01f);
    }
    // The record keeps the cycle: the next level's first press goes on from 75 degrees to 0.
    PlayScene next({3, 1, 1, false, [](PlayScene& p) {
                        p.gm().right = p.gm().left = true;
                        p.gm().a = 1;
                    }});
    next.controller().left1();
    next.seconds(4.05);
    EXPECT_LT(offBy(next, "Excavator", 1, 0), 0.01f);
    EXPECT_FALSE(next.gm().left);
}

TEST(DrillButton, SpinsTheBitOnEverySecondFrameUntilPressedAgain) {
    PlayScene s({1, 1, 1});
    GameController& gc = s.controller();
    const rw::Quat start = s.object("drill").localRotation();
    gc.drill();
    EXPECT_TRUE(GameController::drilldown);
    std::vector<bool> flags;
    for (int f = 0; f < 4; ++f) {
        s.frames(1);
        flags.push_back(s.gm().drill);
    }
    EXPECT_EQ(flags, (std::vector<bool>{true, false, true, false}));
    // Two turning frames of 1000 degrees a second.
    const float turned = glm::degrees(glm::angle(glm::inverse(start) * s.object("drill").localRotation()));
    EXPECT_NEAR(turned, 2 * 1000 * playtest::kFrame, 0.05f);

    s.frames(1);  // a turning frame: the record's flag is true now
    gc.drill();
    EXPECT_FALSE(GameController::drilldown);
    const rw::Quat stopped = s.object("drill").localRotation();
    s.frames(3);
    EXPECT_EQ(s.object("drill").localRotation(), stopped);
    EXPECT_TRUE(s.gm().drill);  // the flag keeps the value of the frame the drill stopped in
    EXPECT_EQ(gc.speed1, 1000);
}

TEST(DrillButton, StopDrillSwitchesTheDrillOff) {
    PlayScene s({1, 1, 1});
    s.controller().drill();
    GameController::stopDrill();
    EXPECT_FALSE(GameController::drilldown);
    const rw::Quat before = s.object("drill").localRotation();
    s.frames(4);
    EXPECT_EQ(s.object("drill").localRotation(), before);
}

// The drill sound is the sound manager's source object: on while the drill turns, off again at level start.
TEST(DrillButton, TheDrillSoundPlaysWhileItTurnsAndStopsWithTheNextLevel) {
    auto withSounds = [](PlayScene& p) {
        rw::GameObject& sounds = p.engine.world().create("Sounds");
        rw::GameObject& drill = p.engine.world().create("DrillSound", &sounds);
        drill.setActive(false);
        sounds.addComponent<SoundsManager>()->drillSound = drill.ref();
    };
    {
        PlayScene s({1, 1, 1, false, withSounds});
        s.controller().drill();
        s.frames(1);
        EXPECT_TRUE(s.object("DrillSound").activeSelf());
    }

    // The drill left on when the level ends: the next level starts with it off and silent.
    PlayScene next({2, 1, 1, false, [&](PlayScene& p) {
                        withSounds(p);
                        p.object("DrillSound").setActive(true);
                        GameController::drilldown = true;
                    }});
    EXPECT_FALSE(GameController::drilldown);
    EXPECT_FALSE(next.object("DrillSound").activeSelf());
}

// However the player leaves a level with the drill on, its sound stops with the play scene: it must not loop on
// under the menu or the loading of the next scene.
TEST(DrillButton, TheDrillSoundStopsWhenThePlaySceneUnloads) {
    struct Case {
        const char* name;
        std::function<void(PlayScene&)> leave;
    };
    const Case cases[] = {
        {"menu from the pause dialog", [](PlayScene& s) { s.press("PauseBtnUp"); s.seconds(0.6); s.press("MenuBtnUp"); }},
        {"replay from the pause dialog", [](PlayScene& s) { s.press("PauseBtnUp"); s.seconds(0.6); s.press("ReplayBtnUp"); }},
        {"menu once the countdown ran out", [](PlayScene& s) {
             s.gm().f_Munites = 0;
             s.gm().f_Seconds = 1;
             s.seconds(2.2);
             ASSERT_TRUE(s.controller().gamover);
             s.press("MenuBtnUp");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayScene s({1, 1, 1, false, [](PlayScene& p) {
                         rw::GameObject& sounds = p.engine.world().create("Sounds");
                         p.engine.world().keepAcrossLoads(sounds);
                         rw::GameObject& drill = p.engine.world().create("DrillSound", &sounds);
                         drill.setActive(false);
                         sounds.addComponent<SoundsManager>()->drillSound = drill.ref();
                     }});
        startPlaying(s);
        s.controller().drill();
        s.frames(1);
        ASSERT_TRUE(s.object("DrillSound").activeSelf());
        const rw::Weak<GameController> old = &s.controller();
        c.leave(s);
        bool unloaded = false;
        for (double t = 0; t < 8 && !unloaded; t += playtest::kFrame) {
            s.frames(1);
            unloaded = !old;
        }
        ASSERT_TRUE(unloaded);
        // The first moment without the old scene, before anything of the next one has started.
        EXPECT_FALSE(s.object("DrillSound").activeSelf());
        EXPECT_FALSE(GameController::drilldown);
    }
}

TEST(HideControls, WaitsAFifthOfASecondAndChangesNothing) {
    PlayScene s({1, 1, 1});
    const size_t before = s.engine.world().scheduler().routineCount();
    s.controller().hideControls();
    EXPECT_EQ(s.engine.world().scheduler().routineCount(), before + 1);
    s.seconds(0.25);
    EXPECT_EQ(s.engine.world().scheduler().routineCount(), before);
}

}  // namespace

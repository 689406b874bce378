// Level set-up on the real play scene: the per-level objects, HUD buttons and cameras, the vehicle choice,
// the mission panel and the start of play.
#include <set>
#include <string>
#include <vector>

#include "game/missions/load_count_zone.hpp"
#include "support/log_capture.hpp"
#include "play_scene_fixture.hpp"
#include "stand_ins.hpp"
#include "platform/vehicle/chase_camera.hpp"

namespace {

using playtest::PlayScene;
using Names = std::set<std::string>;

// The buttons whose enabled state is compared. Showing and enabling are separate things: in level
// 1 "dri" is drawn but disabled.
const std::vector<std::string> kHudButtons = {"dumb", "cut1", "dri", "down", "left", "PauseBtn"};
// The same names with "cutt" and "drill" added, for which the tests compare visibility alone. An
// expected set can hold only names from these lists; another name would never be found and the
// comparison would fail.
const std::vector<std::string> kRendered = {"dumb", "cut1", "dri", "down", "left", "PauseBtn", "cutt", "drill"};

// Collects the names that were not drawn. Comparing the whole set catches a button hidden by
// mistake as well as one that should be hidden and is not.
Names hiddenOf(PlayScene& s) {
    Names out;
    for (const auto& n : kRendered)
        if (!s.rendered(n)) out.insert(n);
    return out;
}

// As hiddenOf, for the buttons that do not take a press.
Names disabledOf(PlayScene& s) {
    Names out;
    for (const auto& n : kHudButtons)
        if (!s.buttonEnabled(n)) out.insert(n);
    return out;
}

// Free mode runs the per-level table alone (no vehicle choice or mission HUD), so its effects show unmixed.
TEST(LevelObjects, EachLevelHidesAndDisablesItsOwnButtonsAndSwitchesItsObjects) {
    struct Case {
        int level;
        Names hidden;
        Names disabled;
        std::vector<std::string> activated;
        std::vector<std::string> deactivated;
    };
    // The five HUD buttons other than PauseBtn. Levels 1 and 2 do not use this set, because there
    // "left" stays enabled too.
    const Names allButPause = {"dumb", "cut1", "dri", "left", "down"};
    // Level 9 is past the last level and expects empty sets: a level without an entry of its own
    // hides and disables nothing.
    const Case cases[] = {
        {1, {"dumb", "cut1", "cutt"}, {"dumb", "cut1", "dri", "down"}, {}, {"Boxs", "Box1", "Colider1", "Colider2"}},
        {2, {"dumb", "cut1", "drill"}, {"dumb", "cut1", "dri", "down"},
         {"Leve2", "Dril1", "Dril2", "Dril3", "Dril4", "Box", "Box2"},
         {"indicator", "point1colider", "point2colider", "point3colider", "point4colider"}},
        {3, {"dumb", "cut1", "cutt"}, allButPause, {}, {}},
        {4, {"dumb", "cut1", "cutt"}, allButPause, {"Car", "Balance", "Balance1", "Balance2", "Balance3"}, {}},
        {5, {"dumb", "dri", "drill"}, allButPause, {}, {}},
        {6, {"dri", "cut1"}, allButPause, {"Leve6", "Mixer"}, {}},
        {7, {"dumb", "cut1", "cutt"}, allButPause, {"Leve7"}, {}},
        {8, {"dumb", "cut1", "cutt", "dri"}, allButPause, {"DevelopRoad", "Leve8"}, {}},
        {9, {}, {}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        // The third value chooses the mode: 1 is the mission, 2 is free mode.
        PlayScene s({c.level, 1, 2});
        EXPECT_EQ(hiddenOf(s), c.hidden);
        EXPECT_EQ(disabledOf(s), c.disabled);
        // Objects of a level group are looked at with the group itself switched on.
        for (const auto& n : c.activated) EXPECT_TRUE(s.object(n).activeSelf()) << n;
        for (const auto& n : c.deactivated) EXPECT_FALSE(s.object(n).activeSelf()) << n;
    }
}

// Level 1 takes "reposition" off the truck and level 2 takes off "drill"; level 3 leaves both,
// which shows that the removal belongs to those levels and is not done everywhere.
TEST(LevelObjects, TheDrillingComponentsOfTheTruckAreRemovedInTheirLevels) {
    struct Case {
        int level;
        bool repositionKept, drillKept;
    };
    for (const Case& c : {Case{1, false, true}, Case{2, true, false}, Case{3, true, true}}) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        PlayScene s({c.level, 1, 1});  // the scene's truck carries both
        s.frames(1);  // removal takes effect at the end of the frame
        rw::GameObject& truck = s.object("Model_Trucks_Flatbed");
        EXPECT_EQ(truck.getComponent("reposition") != nullptr, c.repositionKept);
        EXPECT_EQ(truck.getComponent("drill") != nullptr, c.drillKept);
        // Only the component goes; the truck that carried it must still be in the scene and
        // switched on.
        EXPECT_TRUE(truck.activeInHierarchy());
    }
}

TEST(LevelStart, ResetsThePerLevelRecordAndKeepsWhatCarriesOver) {
    // The function passed here runs before the level is set up. It leaves the shared record as an
    // earlier level might, with the fields set to values other than their starting ones, so that a
    // field the set-up forgets to reset shows up below.
    PlayScene s({4, 1, 1, false, [](PlayScene& p) {
                     GameManager& gm = p.gm();
                     gm.hadlercollided = false;
                     gm.b = 3;
                     gm.i = 5;
                     gm.up = gm.down = gm.drill = gm.cut = gm.dum = true;
                     gm.b_IsDialogOpened = gm.b_GearBoxFlag1 = gm.b_GearBoxFlag2 = gm.b_HeadLightStatus = true;
                     gm.i_AcceleratorValue = 7;
                     gm.b_IsTimeEnable = gm.b_IsGameOver = true;
                     gm.a = 2;
                     gm.right = gm.left = true;
                     GameController::drilldown = true;
                 }});
    GameManager& gm = s.gm();
    EXPECT_TRUE(gm.hadlercollided);
    EXPECT_TRUE(gm.gameplay);
    EXPECT_EQ(gm.b, 1);
    EXPECT_EQ(gm.i, 1);
    EXPECT_FALSE(gm.up || gm.down || gm.drill || gm.cut || gm.dum);
    EXPECT_FALSE(gm.b_IsDialogOpened || gm.b_GearBoxFlag1 || gm.b_GearBoxFlag2 || gm.b_HeadLightStatus);
    EXPECT_EQ(gm.i_AcceleratorValue, 0);
    EXPECT_FALSE(gm.b_IsTimeEnable || gm.b_IsGameOver);
    // The swing cycle carries over from level to level.
    EXPECT_EQ(gm.a, 2);
    EXPECT_TRUE(gm.right && gm.left);
    // A drill left on in the last level does not spin on into this one.
    EXPECT_FALSE(GameController::drilldown);
    EXPECT_FLOAT_EQ(s.engine.time().fixedDeltaTime, 0.03f);
    // The controller that the fixture hands out must be the component on "GamePlay" itself and not
    // a second one.
    EXPECT_EQ(&s.controller(), s.object("GamePlay").getComponent<GameController>());
}

TEST(LevelStart, LooksUpTheLevelObjectsAndSwitchesAllButTheCurrentGroupOff) {
    for (int level = 1; level <= 8; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        PlayScene s({level, 1, 1});
        GameManager& gm = s.gm();
        // The record keeps handles, so each is resolved through the world and compared by address:
        // it must be that very object and not another one of the same name.
        EXPECT_EQ(s.engine.world().get(gm.go_Mission), &s.object("CurrentMission"));
        EXPECT_EQ(s.engine.world().get(gm.go_Timer), &s.object("TimerBg"));
        EXPECT_EQ(s.engine.world().get(gm.go_Tk2DCamera), &s.object("tk2dCamera"));
        EXPECT_EQ(s.engine.world().get(gm.charCamera), &s.object("M_Camera"));
        EXPECT_EQ(s.engine.world().get(gm.go_SpeedText), &s.object("BusSpeed"));
        // The group must match by its full name. In level 1 "Level1" is on, while "Level11" and
        // "Level12" stay off although their names begin the same way.
        const std::string own = "Level" + std::to_string(level);
        for (const char* group : {"Level1", "Level11", "Level12", "Level2", "Level21", "Level3", "Level31", "Level4",
                                  "Level41", "Level42", "Level5", "Level6", "Level7", "Level71", "Level72", "Level73",
                                  "Level74", "Level8"})
            EXPECT_EQ(s.object(group).activeSelf(), own == group) << group;
        // The level cameras are off at the start in all eight levels, the current level's own
        // included.
        for (int k = 1; k <= 7; ++k) EXPECT_FALSE(s.active("CameraLevel" + std::to_string(k)));
    }
}

// Every piece of state the set-up should change is first given the opposite value, so a check
// cannot pass just because the scene happened to start that way. The table then says, level by
// level, which vehicles are on, which truck is moved, which component is switched on and which
// counter is cleared. A null entry means that the level does nothing of that kind.
TEST(MissionStart, EachLevelSwitchesItsVehiclesPlacesTrucksAndResetsItsCounters) {
    struct Case {
        int level;
        std::vector<std::string> vehicles;  // of van1..van3 that are on
        // The truck that is moved to the fixed starting place, or null. Level 8 uses the same
        // truck as level 7 but leaves it where the scene has it.
        const char* placed;
        const char* enabled;                // mission component switched on, as "object:type"
        // The one counter the level sets to 0, by its name in the list below; null when it resets
        // none.
        const char* counter;
    };
    const Case cases[] = {
        {1, {}, nullptr, nullptr, nullptr},
        {2, {}, nullptr, nullptr, "game.i"},
        {3, {"Model_Cars_SUV 1"}, nullptr, nullptr, "game1.i"},
        {4, {"Model_Trucks_Flatbed 3"}, nullptr, nullptr, nullptr},
        {5, {"Model_Trucks_Flatbed 3 (1)"}, nullptr, nullptr, "game2.i"},
        {6, {"Model_Trucks_Flatbed 3 (1)"}, "Model_Trucks_Flatbed 3 (1)", "Model_Trucks_Flatbed 3 (1):mixing", "game3.i"},
        {7, {"Model_Trucks_Flatbed 3"}, "Model_Trucks_Flatbed 3", "Model_Trucks_Flatbed 3:developroad", nullptr},
        {8, {"Model_Trucks_Flatbed 3"}, nullptr, "Model_Trucks_Flatbed 3:developroad", "game4.i"},
    };
    // The load-count zones' class-wide counters, which the controller reaches by these names.
    int* const counters[] = {&game::i, &game1::i, &game2::i, &game3::i, &game4::i};
    // Runs parallel to counters: the same index in both arrays means the same counter, so an entry
    // added to one needs its partner in the other, and the loop over five below has to grow with
    // them.
    const char* names[] = {"game.i", "game1.i", "game2.i", "game3.i", "game4.i"};
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        // Any value but 0 would do as a marker: a counter that was reset reads 0 and an untouched
        // one still reads 9. It has to be set before the scene is built, because building it runs
        // the reset.
        for (int* v : counters) *v = 9;
        // Runs before the set-up. The traffic van is switched on so that switching it off can be
        // seen, and the two mission components are added disabled so that only the set-up can have
        // enabled them.
        PlayScene s({c.level, 1, 1, false, [](PlayScene& p) {
                         GameController::gameover = true;
                         p.object("TrafficVan").setActive(true);
                         playtest::addDisabled<playtest::mixing>(p.object("Model_Trucks_Flatbed 3 (1)"));
                         playtest::addDisabled<playtest::developroad>(p.object("Model_Trucks_Flatbed 3"));
                     }});
        EXPECT_FALSE(s.active("TrafficVan"));
        for (const char* v : {"Model_Cars_SUV 1", "Model_Trucks_Flatbed 3", "Model_Trucks_Flatbed 3 (1)"}) {
            // Looks at all three vehicles and not just the listed ones, so a vehicle left on from
            // another level is caught. For level 3 the car must be on and both trucks off.
            const bool on = std::find(c.vehicles.begin(), c.vehicles.end(), v) != c.vehicles.end();
            EXPECT_EQ(s.active(v), on) << v;
        }
        for (const char* truck : {"Model_Trucks_Flatbed 3", "Model_Trucks_Flatbed 3 (1)"}) {
            // The null test comes first because comparing a std::string with a null pointer is
            // undefined. The && stops there for levels that place nothing.
            const bool placed = c.placed && std::string(c.placed) == truck;
            const rw::Vec3 p = s.object(truck).localPosition();
            // Works both ways: a placed truck must be within a thousandth of a unit of the spot,
            // and a truck that was not placed must be somewhere else.
            EXPECT_EQ(glm::distance(p, rw::Vec3(485.31f, 195.269f, -122.07f)) < 1e-3f, placed) << truck;
            if (placed) {
                EXPECT_NEAR(s.object(truck).localEulerAngles().y, 270.f, 1e-3f);
            }
        }
        for (const auto& [object, type] : {std::pair{"Model_Trucks_Flatbed 3 (1)", "mixing"},
                                           std::pair{"Model_Trucks_Flatbed 3", "developroad"}}) {
            const std::string key = std::string(object) + ":" + type;
            // The component named by the level must be enabled and the other one must stay
            // disabled. As above, the null test guards the comparison.
            EXPECT_EQ(s.object(object).getComponent(type)->enabled(), c.enabled && key == c.enabled) << key;
        }
        // In level 5, for example, game2.i must read 0 and the other four must still read 9.
        for (int k = 0; k < 5; ++k) EXPECT_EQ(*counters[k], c.counter && names[k] == std::string(c.counter) ? 0 : 9);
        // The flag was set to true before the set-up. Level 2 alone clears it; the other levels
        // leave it as they found it.
        EXPECT_EQ(GameController::gameover, c.level != 2);
    }
}

// The chase camera has to be on at the start of all eight levels. The log line tells the levels
// apart: it must appear exactly once in level 4 and not at all in the others.
TEST(CameraAtStart, LevelsFromThreeOnSwitchTheChaseCameraOn) {
    for (int level = 1; level <= 8; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        PlayScene s({level, 1, 1});
        EXPECT_TRUE(s.active("RCCMainCamera"));
        const auto lines = s.log.lines();
        EXPECT_EQ(std::count(lines.begin(), lines.end(), "info: move to car >>"), level == 4 ? 1 : 0);
    }
}

// The four choices all lead to the same truck and differ in the cab that is switched on and in its
// paint. Choice 0 is the case of no choice: no cab is on, and the camera and the arrow stay as the
// scene has them.
TEST(VehicleChoice, ActivatesAndColoursTheChosenVehicleAndFollowsIt) {
    struct Case {
        int choice;
        const char* player;  // null: none activated
        const char* body;
        const char* mesh;
        size_t slot;
        rw::Color colour;
    };
    const Case cases[] = {
        {1, "Model_Trucks_Flatbed", "Cab1", "carMesh001", 0, {1, 0, 0, 1}},
        {2, "Model_Trucks_Flatbed", "Cab2", "carMesh001", 0, {0.14f, 0.18f, 0, 1}},
        {3, "Model_Trucks_Flatbed", "Cab3", "Car_Body", 8, {0, 0, 1, 1}},
        {4, "Model_Trucks_Flatbed", "Cab4", "Car_Body", 8, {1, 235.f / 255, 4.f / 255, 1}},
        {0, nullptr, nullptr, nullptr, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("choice " + std::to_string(c.choice));
        PlayScene s({1, c.choice, 1});
        GameController& gc = s.controller();
        const std::vector<rw::ObjectRef> bodies = gc.levelCars;
        // Choices count from 1 and the list from 0, so choice 3 must switch on levelCars[2] and no
        // other. Choice 0 gives -1, which no index matches, so all of them must be off.
        for (size_t k = 0; k < bodies.size(); ++k)
            EXPECT_EQ(s.ref(bodies[k]).activeSelf(), int(k) == c.choice - 1) << "levelCars " << k;
        auto* chase = s.object("RCCMainCamera").getComponent<rw::ChaseCamera>();
        // The camera of the HUD stays off until the mission panel's OK is pressed; StartOfPlay
        // checks that it then comes on.
        EXPECT_FALSE(s.object("NGUICamera").getComponent("UiCamera")->enabled());
        if (!c.player) {
            EXPECT_EQ(chase->target, s.object("Model_Trucks_Flatbed").ref());  // the scene's own target
            EXPECT_FALSE(s.object("Model_Trucks_Flatbed").getComponent("ArrowHandler")->enabled());
            continue;
        }
        rw::GameObject& player = s.object(c.player);
        EXPECT_TRUE(player.activeInHierarchy());
        EXPECT_TRUE(player.getComponent("ArrowHandler")->enabled());
        EXPECT_EQ(chase->target, player.ref());
        // Two cabs use the mesh name "carMesh001" and two use "Car_Body", so the name alone does
        // not say whose mesh was found. The checks of root and parent below make sure that it
        // belongs to the chosen cab.
        rw::GameObject* body = s.engine.world().find(c.mesh);
        ASSERT_NE(body, nullptr);
        EXPECT_EQ(body->root(), &player);
        EXPECT_EQ(body->parent(), &s.object(c.body));
        // The colour set, and the colour drawn: every cab is the truck's body mesh, whose paint is sub-mesh 0.
        auto* mesh = body->getComponent<rw::MeshRenderer>();
        // Reads the colour in two places: in the material slot named by the table and in the one
        // used to draw slot 0. For choices 3 and 4 the table names slot 8, so a colour that was
        // set there but never reached the drawn paint would fail on the second reading.
        for (const rw::Color got : {mesh->material(c.slot)->color, mesh->materialForSlot(0).color}) {
            EXPECT_NEAR(got.r, c.colour.r, 1e-6f);
            EXPECT_NEAR(got.g, c.colour.g, 1e-6f);
            EXPECT_NEAR(got.b, c.colour.b, 1e-6f);
            EXPECT_NEAR(got.a, c.colour.a, 1e-6f);
        }
    }
}

// Levels 1, 5 and 6 are taken because each has a different machine button to hide: "dri", "cut1"
// and "dumb". Markers 0 to 8 are the ones that the levels show when play starts; marker 9 is not
// among them and must stay visible.
TEST(VehicleChoice, MissionModeHidesTheMachineHudAndMarkersUntilPlayStarts) {
    for (int level : {1, 5, 6}) {
        SCOPED_TRACE("level " + std::to_string(level));
        PlayScene s({level, 1, 1});
        for (int k = 0; k <= 8; ++k) EXPECT_TRUE(s.markerHidden(k)) << k;
        EXPECT_FALSE(s.markerHidden(9));
        EXPECT_FALSE(s.rendered("PauseBtn"));
        EXPECT_FALSE(s.buttonEnabled("PauseBtn"));
        EXPECT_FALSE(s.rendered(level == 5 ? "cut1" : level == 6 ? "dumb" : "dri"));
        EXPECT_FALSE(s.rendered("left"));
        EXPECT_FALSE(s.rendered("down"));
        for (const char* o : {"Timer", "Accelerator", "Brake", "SteerLeft", "SteerRight", "WatchVideoBtn"})
            EXPECT_FALSE(s.active(o)) << o;
    }
}

// In free mode the mission panel must stay parked at x = -15. One second is enough to tell, as in
// mission mode the panel is in place by then, and the countdown must not have started either.
TEST(FreeMode, SkipsTheMissionAndStopsTheArrowVehicle) {
    PlayScene s({3, 1, 2});
    EXPECT_FALSE(s.object("MyArrow").getComponent("VehicleController")->enabled());
    EXPECT_FALSE(s.active("TimerBg"));
    EXPECT_FALSE(s.markerHidden(0));
    EXPECT_FALSE(s.object("Model_Trucks_Flatbed").getComponent("ArrowHandler")->enabled());
    EXPECT_FALSE(s.object("Level3").activeSelf());  // the mission's group stays off
    s.seconds(1);
    EXPECT_EQ(s.localX("CurrentMission"), -15);
    EXPECT_FALSE(s.gm().b_IsTimeEnable);
}

TEST(MissionPanel, SlidesInShowingTheLevelAndWaitsForOk) {
    // Stops at 7 because level 8's panel leaves without OK, which the next test covers.
    for (int level = 1; level <= 7; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        PlayScene s({level, 1, 1});
        // The panel's picture is named after the level number, so level 3 shows the sprite "3".
        EXPECT_EQ(s.object("BgMission").getComponent<rw::Sprite>()->sprite, std::to_string(level));
        s.seconds(0.2);
        EXPECT_EQ(s.object("CurrentMission").localPosition(), rw::Vec3(0, 0, 38.97f));
        // Thirty seconds is twice the time after which level 8's panel leaves by itself, so a
        // timed exit that reached other levels as well would show here.
        s.seconds(30);
        EXPECT_EQ(s.object("CurrentMission").localPosition(), rw::Vec3(0, 0, 38.97f));
        EXPECT_FALSE(s.gm().b_IsTimeEnable);
    }
}

// No button is pressed in this test. Counted from the start, the panel is still moving at 0.3 s
// and in place at 0.6 s; at 14.9 s the clock has not started, and at 15.2 s the panel is gone and
// the clock runs.
TEST(MissionPanel, LevelEightLeavesByItselfAfterFifteenSecondsAndStartsTheClock) {
    PlayScene s({8, 1, 1});
    s.seconds(0.3);
    EXPECT_LT(s.localX("CurrentMission"), 0);  // still sliding in: half a second in level 8
    s.seconds(0.3);
    EXPECT_EQ(s.localX("CurrentMission"), 0);
    s.seconds(14.3);
    EXPECT_FALSE(s.gm().b_IsTimeEnable);
    s.seconds(0.3);
    EXPECT_EQ(s.localX("CurrentMission"), -15);
    EXPECT_TRUE(s.gm().b_IsTimeEnable);
    // The countdown is level 8's own, 1:15, so 1 minute is left just after the start.
    EXPECT_EQ(s.gm().f_Munites, 1);
}

// Play starts in two stages, and the test looks at both. Pressing OK shows the HUD at once but
// leaves the clock stopped and the level's marker hidden. Once the panel has slid out, the clock
// runs, the marker appears and the chase camera follows the level's vehicle.
TEST(StartOfPlay, OkShowsTheHudAndStartsEachLevelsCountdown) {
    struct Case {
        int level;
        float minutes, seconds;
        int marker;
        const char* follows;  // the chase camera's target once play starts
    };
    // Levels 1 and 2 are played with the truck from the vehicle choice; from level 3 on the camera
    // goes over to the vehicle that the mission switched on.
    const Case cases[] = {
        {1, 2, 45, 0, "Model_Trucks_Flatbed"}, {2, 1, 55, 1, "Model_Trucks_Flatbed"},
        {3, 1, 25, 2, "Model_Cars_SUV 1"},     {4, 1, 0, 4, "Model_Trucks_Flatbed 3"},
        {5, 0, 50, 5, "Model_Trucks_Flatbed 3 (1)"}, {6, 1, 0, 6, "Model_Trucks_Flatbed 3 (1)"},
        {7, 1, 30, 7, "Model_Trucks_Flatbed 3"}, {8, 1, 15, 8, "Model_Trucks_Flatbed 3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        PlayScene s({c.level, 1, 1});
        // Long enough for the slowest panel, the half-second slide of level 8, to be in place
        // before OK is pressed.
        s.seconds(0.6);
        s.press("okbtn");
        for (const char* o : {"WatchVideoBtn", "Accelerator", "Brake", "SteerLeft", "SteerRight", "Timer"})
            EXPECT_TRUE(s.active(o)) << o;
        // The van was switched off by the set-up; OK brings it back in levels 1 and 2 and leaves
        // it off in the others.
        EXPECT_EQ(s.active("TrafficVan"), c.level <= 2);
        EXPECT_TRUE(s.rendered("PauseBtn"));
        EXPECT_TRUE(s.buttonEnabled("PauseBtn"));
        EXPECT_TRUE(s.object("NGUICamera").getComponent("UiCamera")->enabled());
        EXPECT_TRUE(s.markerHidden(c.marker));
        // The clock must not start with the press itself, or the player would lose the time the
        // panel takes to leave.
        EXPECT_FALSE(s.gm().b_IsTimeEnable);

        s.seconds(0.55);  // the panel slides out, then play starts
        EXPECT_EQ(s.localX("CurrentMission"), -15);
        EXPECT_TRUE(s.gm().b_IsTimeEnable);
        EXPECT_FALSE(s.gm().b_IsDialogOpened);
        EXPECT_FALSE(s.markerHidden(c.marker));
        const rw::ObjectRef target = s.object("RCCMainCamera").getComponent<rw::ChaseCamera>()->target;
        EXPECT_EQ(target, s.object(c.follows).ref());
        // The countdown started from the level's time: at most a few frames have been taken off since.
        const float left = s.gm().f_Munites * 60 + s.gm().f_Seconds + s.gm().f_Miliseconds / 100;
        EXPECT_NEAR(left, c.minutes * 60 + c.seconds, 0.1f);
    }
}

TEST(SceneContent, AMissingObjectIsReportedAndTheSetUpGoesOn) {
    // The level's objects that the set-up names are content: without them it reports each and carries on.
    PlayScene s({2, 1, 1, false, [](PlayScene& p) {
                     // Runs before the set-up looks for its objects. Destroying alone is not
                     // enough, because removal otherwise waits for the end of the frame and the
                     // set-up would still find the object; the flush carries it out at once.
                     p.engine.world().destroy(p.object("point3colider"));
                     p.engine.world().flushDestroyed();
                 }});
    const auto lines = s.log.lines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "error: GameController: no active object 'point3colider' in the scene"),
              lines.end());
    // Level 2 switches off point1colider to point4colider. That the fourth is off shows that the
    // set-up went on past the missing third.
    EXPECT_FALSE(s.active("point4colider"));
    EXPECT_TRUE(s.object("Level2").activeSelf());
    // Goes on through the panel to the start of play, so the missing object must not stop the
    // countdown either.
    s.seconds(0.2);
    s.press("okbtn");
    s.seconds(0.6);
    EXPECT_TRUE(s.gm().b_IsTimeEnable);
}

}  // namespace

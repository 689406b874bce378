// Every level's stages on the real play scene as its walkthrough meets them (content/walkthroughs/levelN.yaml):
// the order the stages are reached in, the groups and components each leaves on, the cutscene the final zone
// starts with its camera and object, the load counts its start brings, and the one level-complete dialog its end
// opens; and the guidance arrow on whatever the level has the player drive.
#include <functional>
#include <string>
#include <vector>

#include "game/gameplay/game_controller.hpp"
#include "game/missions/active.hpp"
#include "game/missions/arrow_handler.hpp"
#include "game/missions/crane_position.hpp"
#include "game/missions/drill.hpp"
#include "game/missions/level.hpp"
#include "game/missions/level1.hpp"
#include "game/missions/load_count_zone.hpp"
#include "game/missions/truckdown.hpp"
#include "platform/physics/box_collider.hpp"
#include "platform/content/content_root.hpp"
#include "platform/physics/rigidbody.hpp"
#include "platform/vehicle/chase_camera.hpp"
#include "support/log_capture.hpp"
#include "walkthrough_player.hpp"

namespace {

using playtest::PlayScene;

// The search includes switched-off objects, so null means the object has left the world, not
// merely been hidden. Stages that wait for a zone to be removed rely on that difference.
bool gone(PlayScene& s, const char* name) { return s.engine.world().findIncludingInactive(name) == nullptr; }
// Reads the object's own switch only: one that is on under a switched-off parent still counts as
// on. A missing object counts as not on.
bool on(PlayScene& s, const char* name) {
    rw::GameObject* o = s.engine.world().findIncludingInactive(name);
    return o && o->activeSelf();
}
// Being the plain negation of on(), this is also true for a name the world does not hold, so a
// misspelt name would read as off from the first frame.
bool off(PlayScene& s, const char* name) { return !on(s, name); }
// A missing holder or one without a level component gives -1, which no stage expects, so the stage
// stays unreached instead of the test dereferencing null.
int deliveries(PlayScene& s, const char* holder) {
    rw::GameObject* o = s.engine.world().find(holder);
    const level* l = o ? o->getComponent<level>() : nullptr;
    return l ? l->i : -1;
}
// A vehicle without a rigidbody reads as not frozen, so a stage waiting for the truck to be held
// cannot pass by accident.
bool frozen(PlayScene& s, const char* vehicle) {
    auto* body = s.object(vehicle).getComponent<rw::Rigidbody>();
    return body && body->kinematic();
}

// The condition is polled after each frame until it first holds, and that time is kept. It may
// stop holding later, as "one point drilled" does once the second is done. The text labels the
// failure message.
struct Stage {
    const char* what;
    std::function<bool(PlayScene&)> reached;
};

// Plays each level's walkthrough once, with a per-frame callback noting the first time each stage,
// the cutscene and the completion flag are seen. The judging happens after the script has
// finished: stage times must not decrease, and the completion must follow the final zone at once
// or after the cutscene's length. Checks on what is active at that point therefore see the state
// the level ended in, not the state during the cutscene.
TEST(LevelStages, EachWalkthroughMeetsItsStagesInOrderAndItsFinalZoneEndsTheLevelOnceAfterTheCutscene) {
    struct Case {
        int level;
        std::vector<Stage> stages;  // in the order the walkthrough must reach them; the last is the final zone
        const char* camera;         // the cutscene's; null: the final zone opens the dialog at once
        // The object the cutscene switches on, or null where none is checked, as in level 6.
        const char* object;
        // Seconds from the cutscene's start to the completion flag; not read when there is no
        // camera.
        double wait;
        std::vector<Stage> underCutscene = {};  // reached after the final zone has started the cutscene, before its end
    };
    const char* const car = "Model_Cars_SUV 1";
    const char* const road = "Model_Trucks_Flatbed 3";
    const char* const mixer = "Model_Trucks_Flatbed 3 (1)";
    const char* const flatbed = "Model_Trucks_Flatbed";
    // Compared with == in the stages, so each count must be visible at the end of some frame: a
    // jump from 1 to 3 would leave "the second" unreached. Without the component the result is -1.
    auto drillings = [=](PlayScene& s) {
        const drill* d = s.object(flatbed).getComponent<drill>();
        return d ? d->i : -1;
    };
    // The result is dereferenced unchecked, so only level 2's stages may call this. They compare
    // its counter with >=, which lets it pass a threshold by more than one between two frames.
    auto crane = [](PlayScene& s) { return s.object("CraneZone").getComponent<cranePosition>(); };
    // The stage conditions outlive no local: [=] copies the pointers to the name literals, and the
    // drillings and crane lambdas with them.
    const Case cases[] = {
        {1,
         {{"Collider1: the site has the truck, the way in off", [](PlayScene& s) { return off(s, "Level1"); }},
          {"the first point drilled", [=](PlayScene& s) { return drillings(s) == 1; }},
          {"the second", [=](PlayScene& s) { return drillings(s) == 2; }},
          {"the third", [=](PlayScene& s) { return drillings(s) == 3; }},
          {"the fourth, which ends the level", [=](PlayScene& s) { return drillings(s) == 4; }}},
         nullptr, nullptr, 0},
        {2,
         {{"Collider2: the stop has the truck, the way in off", [](PlayScene& s) { return off(s, "Level2"); }},
          {"the trunk cut: the trailer comes", [](PlayScene& s) { return on(s, "Trailer"); }},
          {"the crane job parks the truck", [=](PlayScene& s) { return crane(s)->stopTrigger && s.active("CraneCamera"); }},
          {"the arm raised", [=](PlayScene& s) { return crane(s)->i >= 2; }},
          {"the arm lowered with the cutter down", [=](PlayScene& s) { return crane(s)->i >= 4; }},
          {"the swing", [=](PlayScene& s) { return crane(s)->i >= 5; }},
          {"the four logs in the trailer, which ends the level", [](PlayScene&) { return game::i == 4; }}},
         nullptr, nullptr, 0},
        {3,
         {{"the arm raised at the loading point: the crates on the roof",
           [](PlayScene& s) { return GameController::down1 && on(s, "Crates"); }},
          {"first slab off at drop zone 1", [=](PlayScene& s) { return gone(s, "B_slab1Collider") && deliveries(s, car) == 1; }},
          {"last slab off at the check-out", [=](PlayScene& s) { return gone(s, "B_slab3Collider") && deliveries(s, car) == 2; }},
          {"Collider3: the drop area off, the check-out on, stage 2",
           [](PlayScene& s) { return off(s, "Level3") && on(s, "Level31") && s.gm().i == 2; }},
          {"Collider31: the car held, the check-out off", [=](PlayScene& s) { return frozen(s, car) && off(s, "Level31"); }}},
         "CameraLevel2", "Passengers", 4,
         {{"the crew's zone takes the eight crates off", [](PlayScene&) { return game1::i == 8; }}}},
        {4,
         {{"the first target's crates off", [=](PlayScene& s) { return s.object(road).getComponent<level1>()->i == 1; }},
          {"all four targets' crates off", [=](PlayScene& s) { return s.object(road).getComponent<level1>()->i == 4; }},
          {"Collider4: the truck held, the level's group off", [=](PlayScene& s) { return frozen(s, road) && off(s, "Level4"); }}},
         "CameraLevel1", "PumpTruck2", 6},
        {5,
         {{"the skip on the drum", [](PlayScene& s) { return s.object("Skip").parent() != nullptr && s.object("Skip").parent()->name() == "lock"; }},
          {"the arm raised under the gantry: the bags in the skip", [](PlayScene& s) { return GameController::down1 && on(s, "Bags"); }},
          {"Collider5: the truck held, the level's group off", [=](PlayScene& s) { return frozen(s, mixer) && off(s, "Level5"); }}},
         "CameraLevel7", "MilkTanker2", 4,
         {{"the crew's hopper counts the thirteen bags", [](PlayScene&) { return game2::i == 13; }}}},
        {6,
         {{"the arm raised at the loading point: the sacks on the drum", [](PlayScene& s) { return GameController::down1 && on(s, "Sacks"); }},
          {"the first pour", [](PlayScene& s) { return gone(s, "ddddd"); }},
          {"the first pallet unloaded", [](PlayScene& s) { return on(s, "Unloaded1"); }},
          {"the second pour", [](PlayScene& s) { return gone(s, "ddddd (1)"); }},
          {"the unloading point offers the tipper", [](PlayScene& s) {
               // The component's own flag is not enough here: the button must also be drawn and
               // enabled, since the player needs it to tip the load.
               return s.object("TipZone").getComponent<truckdown>()->chek4 && s.rendered("dumb") && s.buttonEnabled("dumb");
           }},
          {"the tip: the chute's load falls", [](PlayScene& s) {
               // The load counts as falling once its body is no longer kinematic, which is when
               // physics starts to move it.
               const auto* body = s.object("rock99").getComponent<rw::Rigidbody>();
               return body && !body->kinematic();
           }},
          {"the second pallet unloaded by the falling load", [](PlayScene& s) { return on(s, "Unloaded2"); }},
          {"Collider6, met by the tipped chute: the truck held, the level's group off",
           [=](PlayScene& s) { return frozen(s, mixer) && off(s, "Level6"); }}},
         "CameraLevel2", nullptr, 4,
         {{"the unloading point's buffer folds away 1 s after the tip",
           [](PlayScene& s) { return !s.object("tech").getComponent<rw::BoxCollider>()->enabled(); }},
          {"the pile's last stage takes the thirteen sacks off", [](PlayScene& s) { return on(s, "Unloaded3") && game3::i == 13; }}}},
        {7,
         {{"the first wall up", [=](PlayScene& s) { return gone(s, "sidewallcollider1") && deliveries(s, "lock1") == 1; }},
          {"the last wall up", [=](PlayScene& s) { return gone(s, "sidewallcollider3") && deliveries(s, "lock1") == 2; }},
          {"the road handed over: the barrier away, the last stretch laid",
           [](PlayScene& s) {
               // The three objects are reached through the component's own references, so the
               // stage follows whatever the scene has wired to it: the first and third off, the
               // second on.
               const active* a = s.object("HandOver").getComponent<active>();
               return !s.ref(a->child).activeSelf() && s.ref(a->child1).activeSelf() && !s.ref(a->box1).activeSelf();
           }},
          {"Collider7: the truck held, the level's group off", [=](PlayScene& s) { return frozen(s, road) && off(s, "Level7"); }}},
         "CameraLevel5", "MilkTanker2", 4},
        {8,
         {{"the arm raised at the loading point: the kerbs on", [](PlayScene& s) { return GameController::down1 && on(s, "Kerbs"); }},
          {"the first slab down", [=](PlayScene& s) { return gone(s, "B_slab1Collider1") && deliveries(s, "lock1") == 1; }},
          {"the last slab down", [=](PlayScene& s) { return gone(s, "B_slab2Collider") && deliveries(s, "lock1") == 2; }},
          {"Collider8: the truck held, the level's group off, the sixteen kerbs counted in the same step",
           [=](PlayScene& s) { return frozen(s, road) && off(s, "Level8") && game4::i == 16; }}},
         nullptr, nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        PlayScene s({c.level, 1, 1, true});
        missiontest::ScriptPlayer player(s);
        app::InputScript script =
            missiontest::loadScript(rw::findContentRoot() + "/walkthroughs/level" + std::to_string(c.level) + ".yaml");
        // -1 marks a stage not yet seen. Real times start at one frame, so they can never be
        // mistaken for it.
        std::vector<double> reachedAt(c.stages.size(), -1), underCutsceneAt(c.underCutscene.size(), -1);
        // This clock adds one fixed frame per callback instead of reading the engine's time. All
        // the times compared below come from it.
        double now = 0, cutsceneAt = -1, completeAt = -1;
        // Latched, so one frame with the completion flag up before the final zone is enough to
        // fail the level.
        bool dialogBeforeItsTime = false;
        const auto status = player.play(script, 300, [&] {
            now += playtest::kFrame;
            // Must run before the completion check at the end of the callback: in levels without a
            // cutscene the last stage and the completion may fall in the same frame, and the stage
            // has to be recorded first.
            for (size_t k = 0; k < c.stages.size(); ++k)
                if (reachedAt[k] < 0 && c.stages[k].reached(s)) reachedAt[k] = now;
            // Polled from the first frame, not from the cutscene's start, so that something
            // happening too early gets its early time and fails the comparison with cutsceneAt
            // below.
            for (size_t k = 0; k < c.underCutscene.size(); ++k)
                if (underCutsceneAt[k] < 0 && c.underCutscene[k].reached(s)) underCutsceneAt[k] = now;
            // The camera alone does not count as the cutscene: the HUD's camera must be off in the
            // same frame.
            if (c.camera && cutsceneAt < 0 && s.active(c.camera) && !s.active("tk2dCamera")) cutsceneAt = now;
            if (completeAt < 0 && s.controller().gamecomplete) completeAt = now;
            // Nothing but the final zone ends the level, and under the cutscene the dialog waits for its end.
            if (s.controller().gamecomplete && reachedAt.back() < 0) dialogBeforeItsTime = true;
        });
        // A failed ASSERT leaves the whole test, so the levels after this one are not played.
        ASSERT_EQ(status, app::InputScript::Status::Done) << script.error();

        for (size_t k = 0; k < c.stages.size(); ++k) {
            EXPECT_GE(reachedAt[k], 0) << c.stages[k].what;
            // Equal times pass, as two stages may be met in one frame: 4.0, 6.5, 6.5 is in order,
            // 6.5, 4.0 is not. A missed stage, at -1, fails the check above as well.
            if (k > 0) {
                EXPECT_GE(reachedAt[k], reachedAt[k - 1]) << c.stages[k].what << " before " << c.stages[k - 1].what;
            }
        }
        EXPECT_FALSE(dialogBeforeItsTime);
        EXPECT_FALSE(s.controller().gamover);
        ASSERT_GE(completeAt, 0);
        // Levels 1, 2 and 8 stop here: their completion must come within 0.05 s of the last stage,
        // about three frames of 1/60 s. The checks below need a camera name.
        if (!c.camera) {
            EXPECT_NEAR(completeAt, reachedAt.back(), 0.05);
            continue;
        }
        // The final zone starts the cutscene: its camera and object on, the HUD and the chase camera off ...
        ASSERT_GE(cutsceneAt, 0);
        EXPECT_NEAR(cutsceneAt, reachedAt.back(), 0.05);
        // Read after the script's end, so the object must still be on once the cutscene is over,
        // unlike its camera.
        if (c.object) {
            EXPECT_TRUE(s.active(c.object));
        }
        // ... and the dialog opens once, when the cutscene has played for its time, with the view put back.
        EXPECT_NEAR(completeAt - cutsceneAt, c.wait, 0.1);
        // What the cutscene brings happens while it plays: after the final zone, and the dialog waits for its end.
        for (size_t k = 0; k < c.underCutscene.size(); ++k) {
            // Both bounds are needed: a stage never reached is still at -1, which would satisfy
            // the upper bound alone.
            EXPECT_GT(underCutsceneAt[k], cutsceneAt) << c.underCutscene[k].what;
            EXPECT_LT(underCutsceneAt[k], completeAt) << c.underCutscene[k].what;
        }
        EXPECT_FALSE(s.active(c.camera));
        EXPECT_TRUE(s.active("RCCMainCamera"));
        EXPECT_TRUE(s.active("tk2dCamera"));
    }
}

// The arrow rides whatever the level has the player drive, whichever cab was chosen, and faces that level's target;
// no other vehicle shows one. It is the arrow the stage zones report to.
TEST(VehicleChoice, EveryLevelsArrowRidesTheDrivenVehicleAndFacesItsTargetWithoutErrors) {
    struct Case {
        int level;
        const char* vehicle;
        const char* target;
    };
    // The first entry is special: its arrow hangs one level deeper, under MissionRig, and its
    // handler is the one checked after the button press.
    const char* const kVehicles[] = {"Model_Trucks_Flatbed", "Model_Cars_SUV 1", "Model_Trucks_Flatbed 3",
                                     "Model_Trucks_Flatbed 3 (1)"};
    const Case cases[] = {{1, kVehicles[0], "Collider1"}, {2, kVehicles[0], "Collider2"}, {3, kVehicles[1], "Collider3"},
                          {4, kVehicles[2], "Collider4"}, {5, kVehicles[3], "Collider5"}, {6, kVehicles[3], "Collider6"},
                          {7, kVehicles[2], "Collider7"}, {8, kVehicles[2], "Collider8"}};
    for (const Case& c : cases) {
        // The chosen cab must make no difference: both choices are held to the same driven vehicle
        // and target.
        for (int choice : {1, 3}) {
            SCOPED_TRACE("level " + std::to_string(c.level) + " choice " + std::to_string(choice));
            // Created before the scene, so errors logged while the scene is being built are caught
            // too.
            rw::test::LogCapture log;
            PlayScene s({c.level, choice, 1});
            playtest::startPlaying(s);
            s.seconds(0.1);
            rw::GameObject& driven = s.object(c.vehicle);
            EXPECT_EQ(s.object("RCCMainCamera").getComponent<rw::ChaseCamera>()->target, driven.ref());
            rw::Component* handler = driven.getComponent("ArrowHandler");
            ASSERT_NE(handler, nullptr);
            EXPECT_TRUE(handler->enabled());
            // The shared instance must be the driven vehicle's own handler. The cast to the base
            // class lets the two pointers be compared.
            EXPECT_EQ(static_cast<rw::Component*>(::ArrowHandler::instance.get()), handler);
            for (const char* other : kVehicles) {
                rw::GameObject* o = s.engine.world().findIncludingInactive(other);
                ASSERT_NE(o, nullptr);
                rw::GameObject* arrow = o->findChild(o == &s.object(kVehicles[0]) ? "MissionRig/ArrowHolder/GuideArrow"
                                                                                   : "ArrowHolder/GuideArrow");
                ASSERT_NE(arrow, nullptr) << other;
                // Takes parents into account, so an arrow left on under a switched-off vehicle
                // counts as hidden, and exactly the driven vehicle's arrow must show.
                EXPECT_EQ(arrow->activeInHierarchy(), o == &driven) << other;
            }
            rw::GameObject* holder = s.engine.world().get(
                static_cast<::ArrowHandler*>(handler)->arrowParent);
            ASSERT_NE(holder, nullptr);
            rw::GameObject* target = s.engine.world().find(c.target);
            ASSERT_NE(target, nullptr);
            const rw::Vec3 to = glm::normalize(target->position() - holder->position());
            // A dot product above 0.99 between unit vectors means the holder points within about 8
            // degrees of the target.
            EXPECT_GT(glm::dot(holder->forward(), to), 0.99f);

            s.press("ShowAnimation");
            EXPECT_FALSE(s.object(kVehicles[0]).getComponent("ArrowHandler")->enabled());
            // rfind with position 0 matches only at the start of the line, so "error" further
            // along is allowed. Checked last, to cover the button press as well.
            for (const std::string& line : log.lines()) EXPECT_NE(line.rfind("error", 0), 0u) << line;
        }
    }
}

}  // namespace

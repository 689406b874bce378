// The fail zone, the end-of-level handler, level 4's crossing trigger, the turning drill bit and the knock-off
// targets, each on a small world of its own with contacts delivered by hand.
#include <string>

#include "game/missions/character_collider.hpp"
#include "game/missions/gameover.hpp"
#include "game/missions/gameover_trigger.hpp"
#include "game/missions/gamewin.hpp"
#include "game/missions/level1.hpp"
#include "mission_world.hpp"
#include "platform/physics/box_collider.hpp"

namespace {

using missiontest::MissionWorld;

// Compares whole lines, so a count of "debug: velto" leaves out "debug: velto1". The tests below
// rely on this to tell the two messages apart.
size_t count(const MissionWorld& w, const std::string& line) {
    size_t n = 0;
    for (const std::string& l : w.log.lines()) n += l == line ? 1 : 0;
    return n;
}

// One world serves the whole test, so hadlercollided and the log carry over from each step to the
// next. The steps must stay in this order.
TEST(FailZone, TheFirstSolidContactOfAMissionVehicleInALevelEndsIt) {
    MissionWorld w(4);
    GameController& controller = w.controller();
    GameManager& gm = GameManager::Instance();
    gm.hadlercollided = true;  // as every level start arms it
    rw::GameObject& zone = w.make("DrawCall13");
    zone.addComponent<rw::BoxCollider>();
    zone.addComponent<gameover>();

    struct Contact {
        const char* tag;
        rw::ContactKind kind;
    };
    // Not a mission vehicle, or a mission vehicle passing through as a trigger would: nothing.
    for (const Contact& c : {Contact{"Untagged", rw::ContactKind::CollisionEnter},
                             Contact{"velto", rw::ContactKind::CollisionEnter},
                             Contact{"Hadler", rw::ContactKind::TriggerEnter},
                             Contact{"Hadler", rw::ContactKind::CollisionStay}}) {
        SCOPED_TRACE(c.tag);
        w.touch(zone, "Model_Trucks_Flatbed 3", c.tag, c.kind);
        EXPECT_FALSE(controller.gamover);
        // The flag must survive each rejected contact. If one of them used it up, the genuine hit
        // after the loop would have no effect.
        EXPECT_TRUE(gm.hadlercollided);
    }

    // Tag, contact kind and armed flag all fit here for the first time: the loop above had the
    // right tag only with the wrong kinds of contact.
    w.touch(zone, "Model_Trucks_Flatbed 3", "Hadler", rw::ContactKind::CollisionEnter);
    EXPECT_TRUE(controller.gamover);
    EXPECT_TRUE(GameController::levelcomplet);
    EXPECT_FALSE(gm.hadlercollided);
    EXPECT_EQ(count(w, "debug: velto1"), 1u);

    // A second bump in the same level does nothing; the next level start arms the zone again.
    controller.gamover = false;
    // gamover was cleared by hand just before, so a second game over would show. hadlercollided is
    // still false from the first hit, and that is what holds this one off.
    w.touch(zone, "Model_Trucks_Flatbed 3", "Hadler", rw::ContactKind::CollisionEnter);
    EXPECT_FALSE(controller.gamover);
    gm.hadlercollided = true;
    w.touch(zone, "Model_Trucks_Flatbed 3", "Hadler", rw::ContactKind::CollisionEnter);
    EXPECT_TRUE(controller.gamover);
    // The log is cumulative: one line from the first hit, none from the bump in between, one from
    // the hit after arming again.
    EXPECT_EQ(count(w, "debug: velto1"), 2u);
}

TEST(EndOfLevelHandler, ItsLevelsZoneStartsTheCutsceneOrInLevelEightCompletes) {
    struct Case {
        int level;
        const char* zone;
        const char* tag;
        bool ends;
    };
    // The first six cases pair a level with its own zone. The others break the match: another
    // level's zone, a wrong tag, levels 1 and 2, whose own zones end nothing here, and
    // "Collider31", which would pass if only the start of the name were compared.
    for (const Case& c : {Case{3, "Collider3", "MissionCollider", true}, Case{4, "Collider4", "MissionCollider", true},
                          Case{5, "Collider5", "MissionCollider", true}, Case{6, "Collider6", "MissionCollider", true},
                          Case{7, "Collider7", "MissionCollider", true}, Case{8, "Collider8", "MissionCollider", true},
                          Case{3, "Collider4", "MissionCollider", false}, Case{4, "Collider4", "Untagged", false},
                          Case{1, "Collider1", "MissionCollider", false},
                          Case{2, "Collider2", "MissionCollider", false},
                          Case{3, "Collider31", "MissionCollider", false}}) {
        SCOPED_TRACE(std::string(c.zone) + " in level " + std::to_string(c.level) + " tagged " + c.tag);
        MissionWorld w(c.level);
        GameManager& gm = GameManager::Instance();
        GameController& controller = w.controller();
        rw::GameObject& hud = w.make("tk2dCamera");
        gm.go_Tk2DCamera = hud.ref();
        // Pointers to the manager's fields, so one loop can fill them and another can check them.
        // Level l sits at index l - 3: level 3 at 0, level 8 at 5.
        rw::ObjectRef* groups[] = {&gm.go_Level3, &gm.go_Level4, &gm.go_Level5,
                                   &gm.go_Level6, &gm.go_Level7, &gm.go_Level8};
        for (int l = 3; l <= 8; ++l) *groups[l - 3] = w.make("Level" + std::to_string(l)).ref();
        if (c.level == 8) hud.setActive(false);  // the level-complete dialog puts it back
        // Set to true beforehand, so that finding it false after the contact proves the handler
        // cleared it.
        gm.b_IsDialogOpened = true;

        rw::GameObject& car = w.make("Model_Cars_SUV 1");
        car.addComponent<characterCollider>();
        w.touch(car, c.zone, c.tag);

        EXPECT_FALSE(gm.b_IsDialogOpened);  // whatever the zone
        EXPECT_EQ(count(w, std::string("debug: BEFORE CONDITIOn") + c.zone), 1u);
        // This line depends on the tag alone. "Collider4" touched in level 3 still logs it,
        // although nothing ends there.
        EXPECT_EQ(count(w, "debug: Arrowhandler is false>>"), std::string(c.tag) == "MissionCollider" ? 1u : 0u);
        for (int l = 3; l <= 8; ++l)
            EXPECT_EQ(w.world().get(*groups[l - 3])->activeSelf(), !(c.ends && l == c.level)) << "Level" << l;
        // The cutscene takes the HUD away; level 8's dialog brings it back and completes at once.
        EXPECT_EQ(hud.activeSelf(), !c.ends || c.level == 8);
        // In levels 3 to 7 the zone has only started the cutscene at this moment, so gamecomplete
        // must still be false.
        EXPECT_EQ(controller.gamecomplete, c.ends && c.level == 8);
    }
}

TEST(CrossingTrigger, TheRoadTrucksSensorSendsTheCrossingVehicleOnlyInLevelFour) {
    struct Case {
        int level;
        const char* tag;
        bool slides;
        size_t noted;  // "velto" lines
    };
    // Sliding needs both level 4 and the exact tag "velto". Levels 3, 5 and 8 note the contact
    // without moving anything, while levels 1 and 7 do neither.
    for (const Case& c : {Case{4, "velto", true, 1}, Case{4, "velto1", false, 0}, Case{4, "Hadler", false, 0},
                          Case{3, "velto", false, 1}, Case{5, "velto", false, 1}, Case{8, "velto", false, 1},
                          Case{1, "velto", false, 0}, Case{7, "velto", false, 0}}) {
        SCOPED_TRACE("level " + std::to_string(c.level) + " tag " + c.tag);
        MissionWorld w(c.level);
        // The parent's offset separates local from world coordinates: the vehicle starts at local
        // z 420, which is world z 430. A slide to world z 460 would stop at local z 450 and fail
        // the check below.
        rw::GameObject& lane = w.make("Lane", {10, 0, 10});
        rw::GameObject& crossing = w.make("DrawCall13", {1, 2, 420}, &lane);
        rw::GameObject& zone = w.make("CrossingTrigger");
        zone.addComponent<rw::BoxCollider>()->isTrigger = true;
        zone.addComponent<gameoverTrigger>();
        w.touch(zone, "VeltoSensor", c.tag);
        EXPECT_EQ(count(w, "debug: velto"), c.noted);
        w.seconds(4);
        const float halfway = crossing.localPosition().z;
        // Together with the 4 s above this makes 8.1 s, a little past the 8 s slide, so frame
        // rounding cannot leave the vehicle short of its end.
        w.seconds(4.1);
        if (c.slides) {
            // Easing out: more than half the way in the first half of the time, there at 8 s, on z alone.
            EXPECT_GT(halfway, 440);
            // Still short of the end at 4 s, so a jump straight to 460 would fail here.
            EXPECT_LT(halfway, 460);
            EXPECT_LT(glm::distance(crossing.localPosition(), rw::Vec3(1, 2, 460)), 1e-3f);
        } else {
            // Compared exactly, without a tolerance, because nothing may have written to the
            // position at all.
            EXPECT_EQ(crossing.localPosition(), rw::Vec3(1, 2, 420));
        }
    }
}

TEST(DrillSpin, TurnsTheBitAboutItsOwnUpAxisWhileTheArmIsRaisedAndTimeRuns) {
    MissionWorld w(1);
    // Deliberately not 400, so the check after the first frame shows that the component sets the
    // rate itself.
    gamewin::speed = 20;
    rw::GameObject& bit = w.make("drill");
    bit.setLocalEulerAngles({90, 0, 0});  // its own up axis is not the world's
    w.make("Spinner").addComponent<gamewin>();
    w.engine.frame(0.1f);
    EXPECT_EQ(gamewin::speed, 400);

    // Runs one frame and returns the turn in degrees. Multiplying by the inverse of the old
    // rotation gives the step in the bit's own frame, where its up axis is (0, 1, 0). The angle
    // itself carries no direction, so the sign comes from whether the step's axis points along up
    // or against it.
    auto turnedBy = [&](float dt) {
        const rw::Quat before = bit.localRotation();
        w.engine.frame(dt);
        const rw::Quat step = glm::inverse(before) * bit.localRotation();
        return glm::degrees(glm::angle(step)) * (glm::dot(glm::axis(step), rw::Vec3(0, 1, 0)) < 0 ? -1.f : 1.f);
    };
    GameController::down1 = false;
    EXPECT_NEAR(turnedBy(0.1f), 0, 1e-3);
    GameController::down1 = true;
    // 400 degrees a second over 0.1 s gives 40 degrees, positive about the bit's own up axis.
    EXPECT_NEAR(turnedBy(0.1f), 40, 0.05);
    // The rate is class-wide: the controller stopping it at a level's end stops every spinner.
    gamewin::speed = 0;
    EXPECT_NEAR(turnedBy(0.1f), 0, 1e-3);
    // With the rate restored and down1 still true, the zero turn below can come only from the time
    // scale.
    gamewin::speed = 400;
    w.engine.time().timeScale = 0;
    EXPECT_NEAR(turnedBy(0.1f), 0, 1e-3);
    GameController::down1 = false;
}

TEST(DrillSpin, ReportsAMissingBitOnce) {
    MissionWorld w(1);
    // The arm counts as raised, so the spinner has a reason to look for its bit. down1 is static
    // and outlives this world, hence the reset at the end.
    GameController::down1 = true;
    w.make("Spinner").addComponent<gamewin>();
    // Runs on well past the first frame, so a message repeated on each frame would push the count
    // above one.
    w.seconds(0.5);
    EXPECT_EQ(count(w, "error: gamewin: no active object 'drill' to turn"), 1u);
    GameController::down1 = false;
}

TEST(KnockOffTargets, EachTargetKnocksItsOwnBoxGroupOffInLevelFourOnly) {
    struct Case {
        int level;
        const char* tag;
        rw::ContactKind kind;
        int group;  // index of the group knocked off, -1 none
    };
    const auto hit = rw::ContactKind::CollisionEnter;
    // Tags "1" to "4" map to group indices 0 to 3. The remaining cases each change one thing: an
    // unknown tag, another level, or a trigger contact in place of a solid one.
    for (const Case& c : {Case{4, "1", hit, 0}, Case{4, "2", hit, 1}, Case{4, "3", hit, 2}, Case{4, "4", hit, 3},
                          Case{4, "5", hit, -1}, Case{4, "Untagged", hit, -1}, Case{3, "1", hit, -1},
                          Case{4, "1", rw::ContactKind::TriggerEnter, -1}}) {
        SCOPED_TRACE("level " + std::to_string(c.level) + " tag " + c.tag);
        MissionWorld w(c.level);
        rw::GameObject* groups[4];
        for (int k = 0; k < 4; ++k) groups[k] = &w.make("Boxes" + std::to_string(k));
        rw::GameObject& truck = w.make("Model_Trucks_Flatbed 3");
        auto* targets = truck.addComponent<level1>();
        targets->boxes = groups[0]->ref();
        targets->boxes1 = groups[1]->ref();
        targets->boxes2 = groups[2]->ref();
        targets->boxes3 = groups[3]->ref();
        w.touch(truck, "Balance", c.tag, c.kind);
        // With c.group at -1 no index matches, so all four groups must still be active.
        for (int k = 0; k < 4; ++k) EXPECT_EQ(groups[k]->activeSelf(), k != c.group) << "group " << k;
        EXPECT_EQ(targets->i, c.group >= 0 ? 1 : 0);
        // Every solid contact is noted, whatever it met.
        EXPECT_EQ(count(w, "debug: 122"), c.kind == hit ? 1u : 0u);
    }
}

TEST(KnockOffTargets, CountsEveryGroupKnockedOff) {
    MissionWorld w(4);
    rw::GameObject& truck = w.make("Model_Trucks_Flatbed 3");
    auto* targets = truck.addComponent<level1>();
    rw::ObjectRef* fields[] = {&targets->boxes, &targets->boxes1, &targets->boxes2, &targets->boxes3};
    for (int k = 0; k < 4; ++k) *fields[k] = w.make("Boxes" + std::to_string(k)).ref();
    // The targets are hit out of numerical order, so the count and the groups must not depend on
    // the sequence.
    for (const char* tag : {"3", "1", "4", "2"}) w.touch(truck, "Balance", tag, rw::ContactKind::CollisionEnter);
    EXPECT_EQ(targets->i, 4);
    for (rw::ObjectRef* f : fields) EXPECT_FALSE(w.world().get(*f)->activeSelf());
    // Expected once over four hits, unlike "debug: 122", which is logged for each solid contact.
    EXPECT_EQ(count(w, "debug: 4"), 1u);
}

}  // namespace

// Level 1's four-point drilling on the real play scene: the points in order with their latches, the steps that
// run while the component is disabled, the arm and drill conditions, and a point reached out of order.
#include <string>
#include <vector>

#include "game/missions/repeattex.hpp"
#include "level1_fixture.hpp"

namespace {

using missiontest::Level1;

using missiontest::kFacts;

constexpr double kDrillingSeconds = 15;

float scroll(Level1& l, const char* surface) { return l.s.object(surface).getComponent<repeattex>()->scrollSpeed; }

/// The drilling controls as a set-up leaves them: both machine buttons up and usable, pause locked, the arm
/// arrow shown, the tracks stopped, the close-up camera on.
void expectDrillingControls(Level1& l) {
    EXPECT_TRUE(l.s.rendered("down"));
    EXPECT_TRUE(l.s.rendered("dri"));
    EXPECT_TRUE(l.s.buttonEnabled("down"));
    EXPECT_TRUE(l.s.buttonEnabled("dri"));
    EXPECT_FALSE(l.s.buttonEnabled("PauseBtn"));
    EXPECT_TRUE(l.s.rendered("arrowpoint11"));
    EXPECT_FALSE(l.s.rendered("arrowpoint21"));
    EXPECT_EQ(scroll(l, "Rectangle001"), 0);
    EXPECT_EQ(scroll(l, "Rectangle003"), 0);
    EXPECT_TRUE(l.s.active("CameraLevel1"));
}

TEST(Drilling, TheFourPointsInOrderEndInTheLevelComplete) {
    struct Point {
        rw::Vec3 camera;           // where the close-up stands at this point
        const char* guideAfter;    // the guidance shown once this point is drilled (none after the last)
        const char* guideBefore;   // ... and the one it replaces
        const char* revealed;      // shown once this point is drilled
        float armSeconds;          // the arm's way back after this drilling
    };
    Level1 l;
    const rw::Vec3 closeUp = l.s.object("CameraLevel1").localPosition();  // the scene's own place
    const Point points[] = {
        {closeUp, "ArrowPoint2", "Arrow", "Rubble1", 2},
        {kFacts[1].camera, "ArrowPoint3", "ArrowPoint2", nullptr, 0},
        {kFacts[2].camera, "ArrowPoint4", "ArrowPoint3", "Rubble2", 0},
        {kFacts[3].camera, nullptr, "ArrowPoint4", nullptr, 2},
    };
    l.s.object("Camera").getComponent<rw::Camera>()->setEnabled(true);
    l.putTruckAt(0);  // as the site's zone "Collider1" does
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE("point " + std::string(kFacts[k].tag));
        const Point& p = points[k];
        l.step();
        // Arrived: held at the point, set up once.
        EXPECT_TRUE(l.at(kFacts[k].position, 0.01f));
        EXPECT_TRUE(l.frozen());
        EXPECT_TRUE(l.drilling().chek1);
        expectDrillingControls(l);
        EXPECT_LT(glm::distance(l.s.object("CameraLevel1").localPosition(), p.camera), 1e-3f);
        EXPECT_FALSE(l.siteCameraOn());  // switched off at the first point, for good
        EXPECT_EQ(l.s.gm().b, 1);  // point "2" sets 2 at its set-up, its next step 1 again
        EXPECT_FALSE(l.s.object("Model_Trucks_Flatbed").getComponent<rw::VehicleController>()->enabled());

        l.raiseArm();
        l.step();
        EXPECT_FALSE(l.s.rendered("arrowpoint11"));
        EXPECT_TRUE(l.s.rendered("arrowpoint21"));
        EXPECT_FALSE(l.s.buttonEnabled("down"));
        EXPECT_FALSE(l.dustPlaying());

        l.switchDrill();
        l.step();
        // Drilling: dust, the drill button locked, both flags cleared at once, this point's zone gone.
        EXPECT_TRUE(l.dustPlaying());
        EXPECT_FALSE(l.s.buttonEnabled("dri"));
        EXPECT_FALSE(l.s.rendered("arrowpoint21"));
        EXPECT_FALSE(l.s.gm().up);
        EXPECT_FALSE(GameController::drilldown);
        EXPECT_FALSE(l.exists(kFacts[k].zoneRemoved));
        EXPECT_EQ(l.drilling().i, k);
        EXPECT_NEAR(l.untilDrilled(k + 1), kDrillingSeconds, 0.05);
        // Drilled, in the frame the drilling ended: the count, the pile at full size, the close-up off, the
        // buttons away, pause usable again.
        EXPECT_EQ(l.drilling().i, k + 1);
        EXPECT_FALSE(l.dustPlaying());
        EXPECT_NEAR(l.s.object(kFacts[k].grown).localScale().x, 1.f, 1e-4f);
        EXPECT_FALSE(l.s.active("CameraLevel1"));
        EXPECT_FALSE(l.s.rendered("down"));
        EXPECT_FALSE(l.s.rendered("dri"));
        EXPECT_TRUE(l.s.buttonEnabled("PauseBtn"));
        EXPECT_FALSE(l.drilling().check);
        EXPECT_FALSE(l.s.object(p.guideBefore).activeSelf());
        if (p.guideAfter) {
            EXPECT_TRUE(l.s.object(p.guideAfter).activeSelf());
        }
        if (p.revealed) {
            EXPECT_TRUE(l.s.active(p.revealed));
        }
        // The arm goes back to -10°: at once after the second and third drilling, in 2 s after the others.
        l.s.frames(1);
        EXPECT_EQ(l.turnedOffBy("machine", {-10, 0, 0}) < 0.01f, p.armSeconds == 0);
        if (k < 3) {
            l.seconds(2.1);
            EXPECT_LT(l.turnedOffBy("machine", {-10, 0, 0}), 0.01f);
        }
        if (k == 0) {
            // Moved on towards x 669.19; zone "2" holds the truck at its point once the move has ended.
            l.seconds(2);
            EXPECT_TRUE(l.at(kFacts[1].position, 0.01f));
        }
    }
    // The level is complete; once its dialog is in, play stands still with the arm's last turn half-way.
    l.seconds(0.6);
    EXPECT_EQ(l.s.timeScale(), 0);
    EXPECT_EQ(l.s.localX("LevelCompleteDialog"), 0);
    EXPECT_GT(l.turnedOffBy("machine", {-10, 0, 0}), 1);
    EXPECT_TRUE(l.s.controller().gamecomplete);
    EXPECT_EQ(l.s.gm().b, 1);
    EXPECT_EQ(l.drilling().i, 4);
}

TEST(Drilling, TheMoveAfterTheFirstDrillingStartsTheTracksAndCarriesTheTruckIntoZone2) {
    Level1 l;
    l.putTruckAt(0);
    l.step();
    l.raiseArm();
    l.switchDrill();
    l.step();
    l.untilDrilled(1);
    l.s.frames(3);
    // The first frames after the drilling: the tracks run at 0.3 while the truck leaves the first point.
    EXPECT_NEAR(scroll(l, "Rectangle001"), 0.3f, 1e-6f);
    EXPECT_NEAR(scroll(l, "Rectangle003"), 0.3f, 1e-6f);
    EXPECT_GT(l.truck().localPosition().x, kFacts[0].position.x);
    int setUps = 0;
    for (int f = 0; f < 300; ++f) {  // 5 s, past the end of the 4 s move
        const int before = l.s.gm().b;
        l.s.frames(1);
        setUps += before != 2 && l.s.gm().b == 2 ? 1 : 0;
    }
    EXPECT_EQ(setUps, 1);
    EXPECT_TRUE(l.drilling().chek1);
    EXPECT_TRUE(l.at(kFacts[1].position, 0.01f));
}

TEST(Drilling, ItsContactStepRunsWhileTheComponentIsDisabled) {
    struct Case {
        bool enabled;
        const char* tag;  // the zone touched
        bool held;        // the truck is put at that zone's point and set up there
    };
    for (const Case& c : {Case{false, "MissionCollider", false}, Case{true, "MissionCollider", false},
                          Case{false, "2", true}, Case{true, "2", true}}) {
        SCOPED_TRACE(std::string(c.enabled ? "enabled, " : "disabled, ") + c.tag);
        Level1 l;
        l.drilling().setEnabled(c.enabled);
        EXPECT_TRUE(l.s.rendered("PauseBtn"));
        const rw::Vec3 start = l.truck().localPosition();
        rw::Contact zone;
        zone.otherName = "zone";
        zone.otherTag = c.tag;
        l.s.engine.world().dispatchContact(l.truck().ref(), rw::ContactKind::TriggerStay, zone);
        // Whatever the zone: the swing and pause buttons and the video offer go.
        EXPECT_FALSE(l.s.rendered("PauseBtn"));
        EXPECT_FALSE(l.s.buttonEnabled("PauseBtn"));
        EXPECT_FALSE(l.s.rendered("left"));
        EXPECT_FALSE(l.s.buttonEnabled("left"));
        EXPECT_FALSE(l.s.active("WatchVideoBtn"));
        EXPECT_EQ(l.at(kFacts[1].position), c.held);
        EXPECT_EQ(l.at(start), !c.held);
        EXPECT_EQ(l.drilling().chek1, c.held);
        EXPECT_EQ(l.s.gm().b, c.held ? 2 : 1);
        EXPECT_EQ(l.drilling().enabled(), c.enabled);
    }
}

TEST(Drilling, AnArmRaisedBeforeArrivalCountsAtTheFirstPointOnly) {
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE("point " + std::string(kFacts[k].tag));
        Level1 l;
        l.raiseArm();
        l.putTruckAt(k);
        l.step();
        ASSERT_TRUE(l.drilling().chek1);
        const bool counted = k == 0;
        EXPECT_EQ(l.s.gm().up, counted);
        EXPECT_EQ(l.s.rendered("arrowpoint21"), counted);
        EXPECT_EQ(l.s.rendered("arrowpoint11"), !counted);
    }
}

TEST(Drilling, NothingStartsUntilTheArmIsUpAndTheDrillOn) {
    struct Case {
        bool arm, drillOn;
    };
    for (const Case& c : {Case{false, false}, Case{true, false}, Case{false, true}, Case{true, true}}) {
        SCOPED_TRACE(std::string("arm ") + (c.arm ? "up" : "down") + ", drill " + (c.drillOn ? "on" : "off"));
        Level1 l;
        l.putTruckAt(0);
        l.step();
        if (c.arm) l.raiseArm();
        if (c.drillOn) l.switchDrill();
        l.seconds(1);
        const bool drilling = c.arm && c.drillOn;
        EXPECT_EQ(l.dustPlaying(), drilling);
        EXPECT_EQ(l.exists("point1colider"), !drilling);
        EXPECT_EQ(GameController::drilldown, c.drillOn && !drilling);
        l.seconds(15);
        EXPECT_EQ(l.drilling().i, drilling ? 1 : 0);
    }
}

TEST(Drilling, APointReachedOutOfOrderHoldsTheTruckButIsNotSetUp) {
    Level1 l;
    l.putTruckAt(0);
    l.step();
    ASSERT_TRUE(l.drilling().chek1);
    // The site camera is switched off at the first arrival only.
    l.s.object("Camera").getComponent<rw::Camera>()->setEnabled(true);
    l.step();
    EXPECT_TRUE(l.siteCameraOn());
    const rw::Vec3 camera = l.s.object("CameraLevel1").localPosition();
    // Point "3" before the first drilling: held there, but the set-up of the first point stands for it.
    l.putTruckAt(2);
    l.step();
    EXPECT_TRUE(l.at(kFacts[2].position, 0.01f));
    l.putTruck(kFacts[2].position + rw::Vec3(-0.4f, 0, 0.2f), kFacts[2].euler);
    l.step();
    EXPECT_TRUE(l.at(kFacts[2].position, 0.01f));  // held on every step
    EXPECT_LT(glm::distance(l.s.object("CameraLevel1").localPosition(), camera), 1e-4f);
    EXPECT_EQ(l.s.gm().b, 1);
    // A drilling there is the first drilling: the count decides which zone goes, not the zone it runs in.
    l.raiseArm();
    l.switchDrill();
    l.step();
    EXPECT_TRUE(l.dustPlaying());
    EXPECT_FALSE(l.exists("point1colider"));
    EXPECT_TRUE(l.exists("point4colider"));
}

}  // namespace

// The chained drilling points drill2 ... drill15 on a small drilling site: the truck with its body, the drilling
// HUD, the marker list, the dust, the arm and the level groups, with contacts and time driven by hand.
#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/missions/chained_drill_point.hpp"
#include "game/missions/repeattex.hpp"
#include "platform/render/particle_system.hpp"
#include "stage_world.hpp"

namespace {

using missiontest::StageWorld;

constexpr float kStep = 0.03f;  // the play scene's physics step
constexpr double kDrillingSeconds = 5;  // every chained point drills this long
// Each delayed call lands on the first step after it falls due, so a chain of them runs late by a few steps.
constexpr double kSteps = 3 * kStep + 1e-3;
const rw::Vec3 kHoldAt{12, 195.2f, -40};
const rw::Vec3 kHoldTurn{0, 90, 0};

/// The chain as the levels are meant to drive it, written out independently of the component's own table.
struct Expected {
    const char* name;
    char shape;  // 'A' or 'B'
    const char* tag;
    int arrivalB, arrivalMarker;
    // Hand-over; `next` null at the last point of a chain.
    int nextB;
    const char* group;
    const char* next;
    int nextMarker;
    char release;  // '1' or '2'
};
const Expected kExpected[] = {
    {"drill2", 'A', "Mission1", 2, 1, 3, "Level12", "drill3", 2, '1'},
    {"drill3", 'A', "Mission2", 3, 2, 0, nullptr, nullptr, 0, 0},
    {"drill4", 'B', "Mission3", 1, 3, 2, "Level21", "drill5", 4, '2'},
    {"drill5", 'A', "Mission31", 2, 4, 0, nullptr, nullptr, 0, 0},
    {"drill7", 'B', "Mission32", 1, 5, 2, "Level31", "drill6", 6, '1'},
    {"drill6", 'A', "Mission33", 2, 6, 0, nullptr, nullptr, 0, 0},
    {"drill8", 'B', "Mission4", 1, 7, 2, "Level41", "drill9", 8, '1'},
    {"drill9", 'A', "Mission41", 2, 8, 3, "Level42", "drill10", 9, '1'},
    {"drill10", 'A', "Mission42", 3, 9, 0, nullptr, nullptr, 0, 0},
    {"drill12", 'B', "Mission7", 1, 12, 2, "Level71", "drill11", 13, '2'},
    {"drill11", 'A', "Mission71", 2, 13, 3, "Level72", "drill13", 14, '1'},
    {"drill13", 'A', "Mission72", 3, 14, 4, "Level73", "drill14", 15, '2'},
    {"drill14", 'B', "Mission73", 4, 15, 5, "Level74", "drill15", 16, '1'},
    {"drill15", 'A', "Mission74", 5, 16, 0, nullptr, nullptr, 0, 0},
};
const Expected& expected(const std::string& name) {
    for (const Expected& e : kExpected)
        if (name == e.name) return e;
    throw std::invalid_argument(name);
}

/// The drilling site of one chain: the truck, the HUD as play leaves it (pause shown and usable, the machine
/// buttons hidden and off), every marker hidden, the tracks running, the stage groups off but "Level1".
struct Site : StageWorld {
    Site() : StageWorld(1) {
        hud({"down", "dri", "PauseBtn", "arrowpoint11", "arrowpoint21"});
        HudControls::show(world(), "PauseBtn", "test");
        HudControls::enable(world(), "PauseBtn", "test");
        markers(17);
        for (int k = 0; k < 17; ++k) HudControls::setMarkerHidden(world(), k, true, "test");
        for (const char* name : repeattex::kSurfaces) {
            world().beginBatch();
            rw::GameObject& o = make(name);
            o.addComponent<rw::MeshRenderer>()->mesh = "cube";
            o.addComponent<repeattex>()->scrollSpeed = 0.3f;
            world().endBatch();
        }
        make("machine");
        make("pp").addComponent<rw::ParticleSystem>()->stop();
        GameManager& gm = GameManager::Instance();
        const std::pair<rw::ObjectRef GameManager::*, const char*> groups[] = {
            {&GameManager::go_Level1, "Level1"},   {&GameManager::go_Level11, "Level11"},
            {&GameManager::go_Level12, "Level12"}, {&GameManager::go_Level21, "Level21"},
            {&GameManager::go_Level31, "Level31"}, {&GameManager::go_Level41, "Level41"},
            {&GameManager::go_Level42, "Level42"}, {&GameManager::go_Level71, "Level71"},
            {&GameManager::go_Level72, "Level72"}, {&GameManager::go_Level73, "Level73"},
            {&GameManager::go_Level74, "Level74"}};
        for (const auto& [member, name] : groups) {
            rw::GameObject& g = make(name);
            g.setActive(std::string(name) == "Level1");
            gm.*member = g.ref();
        }
        truck = &body("Model_Trucks_Flatbed", {0, 195.2f, 0});
    }

    /// Puts a point on the truck with a close-up camera and rocks of its own; a later point of a chain
    /// starts disabled, as the scene leaves it.
    ChainedDrillPoint& add(const std::string& type, bool enabled = true) {
        rw::GameObject& camera = make(type + " camera");
        camera.setActive(false);
        rw::GameObject& rock = make(type + " rock");
        rw::GameObject& rocks = make(type + " rocks");
        rocks.setActive(false);
        world().beginBatch();
        auto* p = static_cast<ChainedDrillPoint*>(truck->addComponent(*engine.types().find(type)));
        p->pos = kHoldAt;
        p->rot = kHoldTurn;
        p->camera = camera.ref();
        p->rock = rock.ref();
        p->rocks = rocks.ref();
        p->setEnabled(enabled);
        world().endBatch();
        return *p;
    }
    /// A point and, for a middle one, its successor, with `b` at the point's arrival value.
    ChainedDrillPoint& addWithSuccessor(const Expected& e) {
        ChainedDrillPoint& p = add(e.name);
        if (e.next) add(e.next, false);
        GameManager::Instance().b = e.arrivalB;
        return p;
    }
    ChainedDrillPoint* point(const std::string& type) {
        return static_cast<ChainedDrillPoint*>(truck->getComponent(type));
    }

    /// One physics step with the truck in the zone of that tag.
    void step(const std::string& tag) {
        stay(*truck, "Zone", tag);
        engine.frame(kStep);
    }
    /// Steps in the zone until `done` holds; the game seconds it took, or -1 after `limit`.
    template <class Pred>
    double stepUntil(const std::string& tag, Pred done, double limit = 12) {
        const double from = now();
        while (now() - from < limit) {
            step(tag);
            if (done()) return now() - from;
        }
        return -1;
    }
    void stepFor(const std::string& tag, double s) {
        const double from = now();
        while (now() - from + 1e-6 < s) step(tag);
    }
    double now() { return engine.time().time; }

    bool held() { return near(truck->localPosition(), kHoldAt) && turnedOffBy(*truck, kHoldTurn) < 0.01f; }
    bool active(const std::string& name) { return world().findIncludingInactive(name)->activeSelf(); }
    bool dust() { return world().find("pp")->getComponent<rw::ParticleSystem>()->isPlaying(); }
    float track(const char* name) { return world().find(name)->getComponent<repeattex>()->scrollSpeed; }
    void armUp() { GameManager::Instance().up = true; }
    void drillOn() { GameController::drilldown = true; }

    rw::GameObject* truck = nullptr;
};

/// Arrives at the point's zone, raises the arm, switches the drill on; returns with the drilling started.
void startDrilling(Site& s, const Expected& e) {
    s.step(e.tag);
    s.armUp();
    s.step(e.tag);
    s.drillOn();
    s.step(e.tag);
}

// ---------------------------------------------------------------------------------------------------------

TEST(ChainedDrillPoint, EachClassIsRegisteredWithTheFieldsAndMethodsOfItsShape) {
    rw::Engine engine;
    rw::TypeRegistry& types = engine.types();
    registerMissionComponents(types);
    const std::vector<const char*> shapeA{"pos", "rot", "camer1", "rocked", "rocks", "check3", "chek4", "check5"};
    const std::vector<const char*> shapeB{"pos", "rot", "camer", "rock", "rock1", "check", "chek1", "check2"};
    for (const Expected& e : kExpected) {
        SCOPED_TRACE(e.name);
        const rw::TypeInfo* type = types.find(e.name);
        ASSERT_NE(type, nullptr);
        for (const char* field : e.shape == 'A' ? shapeA : shapeB) EXPECT_NE(type->field(field), nullptr) << field;
        const bool latched = std::string(e.name) == "drill3" || std::string(e.name) == "drill10" ||
                             std::string(e.name) == "drill13";
        EXPECT_EQ(type->field("check9") != nullptr, latched);
        EXPECT_NE(type->method("wait1"), nullptr);
        for (const char* method : {"wait", "wait2", "destroy"})
            EXPECT_EQ(type->method(method) != nullptr, e.next != nullptr) << method;
        EXPECT_NE(std::find(type->contract.tags.begin(), type->contract.tags.end(), e.tag),
                  type->contract.tags.end());
    }
}

TEST(ChainedDrillPoint, EveryPointSetsUpAtItsArrivalValueAndHandsOverOrCompletes) {
    for (const Expected& e : kExpected) {
        SCOPED_TRACE(e.name);
        Site s;
        ChainedDrillPoint& p = s.addWithSuccessor(e);
        // Every other point's zone, "Mission3" next to "Mission31" and "Mission32" included, is not this one's
        // (the successor on the truck holds it in its own).
        for (const Expected& other : kExpected)
            if (&other != &e && (!e.next || other.name != std::string(e.next))) s.step(other.tag);
        EXPECT_FALSE(s.held());
        // Before its turn the point lets the truck pass through its own zone too.
        GameManager::Instance().b = e.arrivalB + 1;
        s.step(e.tag);
        EXPECT_FALSE(s.held());
        EXPECT_FALSE(p.setUp);
        GameManager::Instance().b = e.arrivalB;
        s.step(e.tag);
        EXPECT_TRUE(p.setUp);
        EXPECT_TRUE(s.markerHidden(e.arrivalMarker));

        s.armUp();
        s.drillOn();
        const double drilled = s.stepUntil(e.tag, [&] { return e.next ? s.point(e.next)->enabled()
                                                                    : s.controller().gamecomplete; });
        ASSERT_GT(drilled, 0);
        GameManager& gm = GameManager::Instance();
        if (e.next) {
            EXPECT_EQ(gm.b, e.nextB);
            EXPECT_EQ(gm.i, e.nextB);
            EXPECT_TRUE(s.active(e.group));
            EXPECT_TRUE(s.markerHidden(e.arrivalMarker));
            EXPECT_FALSE(s.markerHidden(e.nextMarker));
            EXPECT_EQ(gm.b, s.point(e.next)->link().arrivalB);  // the successor waits for this value
            // Two seconds on, R1 has let the truck go; R2 holds it until its removal a second later.
            s.stepFor(e.tag, 2 + kSteps);
            EXPECT_EQ(s.frozen(*s.truck), e.release == '2');
            EXPECT_NE(s.point(e.name), nullptr);
        } else {
            EXPECT_EQ(gm.b, e.arrivalB);
            EXPECT_TRUE(s.active("Level11"));
            EXPECT_FALSE(s.active("Level1"));
            EXPECT_EQ(s.point(e.name), nullptr);
        }
    }
}

// drill2: the first point of chain 1, released at wait (R1); drill4: released at its removal (R2); drill9: its
// point is finished by wait1, a second later than the others.
TEST(ChainedDrillPoint, AMiddlePointsTimelineFromTheDrillingStart) {
    struct Case {
        const char* name;
        double handOver, pauseBack, release, removal;  // seconds after the drilling start
    };
    for (const Case& c : {Case{"drill2", 5, 7, 7, 8}, Case{"drill4", 5, 7, 8, 8}, Case{"drill9", 6, 7, 8, 9},
                          Case{"drill13", 5, 7, 8, 8}}) {
        SCOPED_TRACE(c.name);
        const Expected& e = expected(c.name);
        Site s;
        ChainedDrillPoint& p = s.addWithSuccessor(e);
        GameManager& gm = GameManager::Instance();

        s.step(e.tag);  // arrival
        EXPECT_TRUE(s.held());
        EXPECT_TRUE(s.frozen(*s.truck));
        EXPECT_FALSE(s.usable("PauseBtn"));
        EXPECT_TRUE(s.shown("PauseBtn"));
        EXPECT_TRUE(s.shown("down") && s.shown("dri"));
        EXPECT_TRUE(s.usable("down") && s.usable("dri"));
        EXPECT_EQ(s.track("Rectangle001"), 0);
        EXPECT_EQ(s.track("Rectangle003"), 0);
        EXPECT_TRUE(s.active(std::string(c.name) + " camera"));
        EXPECT_TRUE(s.shown("arrowpoint11"));
        EXPECT_FALSE(s.shown("arrowpoint21"));

        s.drillOn();  // the drill alone starts nothing
        s.step(e.tag);
        EXPECT_FALSE(s.dust());
        GameController::drilldown = false;
        s.armUp();
        s.step(e.tag);  // the arm alone moves the arrow on
        EXPECT_FALSE(s.shown("arrowpoint11"));
        EXPECT_TRUE(s.shown("arrowpoint21"));
        EXPECT_EQ(s.shown("down"), c.name != std::string("drill13"));  // drill13 hides the arm button instead
        EXPECT_EQ(s.usable("down"), c.name == std::string("drill13"));
        EXPECT_FALSE(s.dust());

        s.drillOn();
        const double start = s.now();
        s.step(e.tag);
        EXPECT_TRUE(s.dust());
        EXPECT_FALSE(s.shown("arrowpoint21"));
        EXPECT_FALSE(s.usable("dri"));

        ASSERT_GE(s.stepUntil(e.tag, [&] { return p.drilled; }), 0);
        EXPECT_NEAR(s.now() - start, kDrillingSeconds, 0.05);
        EXPECT_EQ(p.finished, c.handOver == kDrillingSeconds);
        EXPECT_FALSE(s.dust());
        EXPECT_FALSE(s.active(std::string(c.name) + " rock"));
        EXPECT_TRUE(s.active(std::string(c.name) + " rocks"));
        EXPECT_FALSE(s.active(std::string(c.name) + " camera"));

        ASSERT_GE(s.stepUntil(e.tag, [&] { return gm.b == e.nextB; }), 0);
        EXPECT_NEAR(s.now() - start, c.handOver, kSteps);
        EXPECT_TRUE(s.point(e.next)->enabled());
        // Exactly once: what the hand-over wrote is not written again while the truck stays in the zone.
        gm.i = 0;
        s.point(e.next)->setEnabled(false);
        HudControls::setMarkerHidden(s.world(), e.nextMarker, true, "test");
        s.stepFor(e.tag, 0.5);
        EXPECT_EQ(gm.i, 0);
        EXPECT_FALSE(s.point(e.next)->enabled());
        EXPECT_TRUE(s.markerHidden(e.nextMarker));

        ASSERT_GE(s.stepUntil(e.tag, [&] { return s.usable("PauseBtn"); }), 0);
        EXPECT_NEAR(s.now() - start, c.pauseBack, kSteps);
        ASSERT_GE(s.stepUntil(e.tag, [&] { return !s.frozen(*s.truck); }, 3), 0);
        EXPECT_NEAR(s.now() - start, c.release, kSteps);
        EXPECT_FALSE(gm.up);
        EXPECT_FALSE(GameController::drilldown);
        EXPECT_FALSE(s.shown("down"));
        EXPECT_FALSE(s.shown("dri"));

        // Held until it is gone, then free to drive off.
        ASSERT_GE(s.stepUntil(e.tag, [&] { return s.point(c.name) == nullptr; }, 3), 0);
        EXPECT_NEAR(s.now() - start, c.removal, kSteps);
        s.truck->setLocalPosition({30, 195.2f, -40});
        s.step(e.tag);
        EXPECT_FALSE(s.held());
        // The arm turns back to rest in 2 s from the release.
        s.seconds(2.1);
        EXPECT_LT(s.locallyOffBy(*s.world().find("machine"), {-25, 0, 0}), 0.01f);
    }
}

TEST(ChainedDrillPoint, ALastPointCompletesTheLevelOnlyWhileBStillHasItsArrivalValue) {
    for (const char* name : {"drill3", "drill5", "drill6", "drill10", "drill15"}) {
        for (bool bMovedOn : {false, true}) {
            SCOPED_TRACE(std::string(name) + (bMovedOn ? ", b moved on" : ""));
            const Expected& e = expected(name);
            Site s;
            ChainedDrillPoint& p = s.addWithSuccessor(e);
            startDrilling(s, e);
            s.stepFor(e.tag, 4);
            if (bMovedOn) GameManager::Instance().b = e.arrivalB + 1;
            s.stepFor(e.tag, 1.5);
            EXPECT_EQ(s.controller().gamecomplete, !bMovedOn);
            EXPECT_EQ(s.point(name) == nullptr, !bMovedOn);
            // The drilling itself ended either way.
            EXPECT_TRUE(s.active("Level11"));
            EXPECT_FALSE(s.active("Level1"));
            if (!bMovedOn) {
                EXPECT_FALSE(GameManager::Instance().up);
                EXPECT_FALSE(GameController::drilldown);
                EXPECT_FALSE(s.shown("down"));
                EXPECT_FALSE(s.shown("dri"));
                continue;
            }
            EXPECT_TRUE(p.finished);
            s.truck->setLocalPosition({30, 195.2f, -40});
            s.step(e.tag);
            EXPECT_TRUE(s.held());
            // drill10 and drill15 hide the drill button while the arm is up at their finished point.
            HudControls::show(s.world(), "dri", "test");
            s.step(e.tag);
            EXPECT_EQ(s.shown("dri"), name != std::string("drill10") && name != std::string("drill15"));
        }
    }
}

// The drill button stays usable at some points (in chain 5 even while hidden), so a second tap can switch the
// drill off during the 5 s. The drilling that started still counts: the point hands over or completes.
TEST(ChainedDrillPoint, ADrillSwitchedOffDuringTheDrillingStillFinishesThePoint) {
    for (const char* name : {"drill2", "drill3", "drill9", "drill13", "drill15"}) {
        SCOPED_TRACE(name);
        const Expected& e = expected(name);
        Site s;
        ChainedDrillPoint& p = s.addWithSuccessor(e);
        startDrilling(s, e);
        s.stepFor(e.tag, 3);
        s.controller().drill();  // the second tap
        ASSERT_FALSE(GameController::drilldown);
        s.stepFor(e.tag, 2.5);
        EXPECT_TRUE(s.active(std::string(name) + " rocks"));
        EXPECT_FALSE(s.active(std::string(name) + " camera"));
        if (!e.next) {
            // A last point goes with the level's end, so only what it leaves behind can be looked at.
            EXPECT_TRUE(s.controller().gamecomplete);
            EXPECT_EQ(s.point(name), nullptr);
            continue;
        }
        EXPECT_TRUE(p.drilled);
        // Handed over, the truck let go and the point gone; the pause button is usable again.
        ASSERT_GE(s.stepUntil(e.tag, [&] { return s.point(name) == nullptr; }), 0);
        EXPECT_EQ(GameManager::Instance().b, e.nextB);
        EXPECT_TRUE(s.point(e.next)->enabled());
        EXPECT_FALSE(s.frozen(*s.truck));
        EXPECT_TRUE(s.usable("PauseBtn"));
        EXPECT_FALSE(s.dust());
        s.truck->setLocalPosition({30, 195.2f, -40});
        s.step(e.tag);
        EXPECT_FALSE(s.held());
    }
}

// A chain's later zone may lie on the way to an earlier one: crossing it before its turn must not pin the truck.
TEST(ChainedDrillPoint, ALaterPointReachedBeforeItsTurnLetsTheTruckPassAndDoesNothing) {
    Site s;
    s.addWithSuccessor(expected("drill8"));
    ChainedDrillPoint& later = s.add("drill10", false);
    s.armUp();
    s.drillOn();  // left on from elsewhere: still no drilling here before the point's turn
    const rw::Vec3 passing{30, 195.2f, -40};
    s.truck->setLocalPosition(passing);
    s.stepFor("Mission42", 6);
    EXPECT_FALSE(s.held());
    EXPECT_TRUE(Site::near(s.truck->localPosition(), passing));
    EXPECT_FALSE(later.setUp);
    EXPECT_FALSE(s.frozen(*s.truck));
    EXPECT_TRUE(s.usable("PauseBtn"));
    EXPECT_FALSE(s.shown("down"));
    EXPECT_FALSE(s.shown("arrowpoint11"));
    EXPECT_FALSE(s.shown("arrowpoint21"));
    EXPECT_FALSE(s.dust());
    EXPECT_FALSE(later.drilled);
    EXPECT_EQ(GameManager::Instance().b, 1);
    // Its turn: the hold, the set-up and the drilling, in the same step.
    GameManager::Instance().b = 3;
    s.step("Mission42");
    EXPECT_TRUE(s.held());
    EXPECT_TRUE(later.setUp);
    EXPECT_TRUE(s.dust());
}

TEST(ChainedDrillPoint, ArmAndDrillOnBeforeArrivalSetUpReactAndStartInTheArrivalStep) {
    Site s;
    ChainedDrillPoint& p = s.addWithSuccessor(expected("drill7"));
    s.armUp();
    s.drillOn();
    const double start = s.now();
    s.step("Mission32");
    EXPECT_TRUE(p.setUp);
    EXPECT_FALSE(s.usable("down"));         // the arm reaction
    EXPECT_FALSE(s.shown("arrowpoint11"));
    EXPECT_FALSE(s.shown("arrowpoint21"));  // shown by the arm reaction, hidden by the drilling start
    EXPECT_FALSE(s.usable("dri"));
    EXPECT_TRUE(s.dust());
    ASSERT_GE(s.stepUntil("Mission32", [&] { return p.drilled; }), 0);
    EXPECT_NEAR(s.now() - start, kDrillingSeconds, 0.05);
}

// What single members do differently with the machine buttons, each step of a drilling in turn. Before the arm
// is raised both buttons are made usable again, as chain 5 leaves them, so a hide shows apart from a disable.
TEST(ChainedDrillPoint, TheMembersDeviationsWithTheMachineButtons) {
    struct Case {
        const char* name;
        bool setUpEnables;     // the set-up makes "down" and "dri" usable
        bool armHidesDown;     // the arm reaction hides "down" (else it disables it)
        bool startHidesDri;    // the drilling start hides "dri" (else it disables it)
        bool rearmsDri;        // a successful drilling makes "dri" usable again
    };
    for (const Case& c : {Case{"drill2", true, false, false, false}, Case{"drill6", true, false, false, false},
                          Case{"drill11", true, false, false, false}, Case{"drill13", true, true, false, true},
                          Case{"drill14", false, true, true, false}, Case{"drill15", false, true, true, false}}) {
        SCOPED_TRACE(c.name);
        const Expected& e = expected(c.name);
        Site s;
        ChainedDrillPoint& p = s.addWithSuccessor(e);
        s.step(e.tag);
        EXPECT_TRUE(s.shown("down") && s.shown("dri"));
        EXPECT_EQ(s.usable("down"), c.setUpEnables);
        EXPECT_EQ(s.usable("dri"), c.setUpEnables);

        HudControls::enable(s.world(), "down", "test");
        HudControls::enable(s.world(), "dri", "test");
        s.armUp();
        s.step(e.tag);
        EXPECT_EQ(s.shown("down"), !c.armHidesDown);
        EXPECT_EQ(s.usable("down"), c.armHidesDown);

        s.drillOn();
        s.step(e.tag);
        EXPECT_TRUE(s.dust());
        EXPECT_EQ(s.shown("dri"), !c.startHidesDri);
        EXPECT_EQ(s.usable("dri"), c.startHidesDri);

        s.stepUntil(e.tag, [&] { return p.drilled; });
        EXPECT_EQ(s.usable("dri"), c.rearmsDri || c.startHidesDri);
    }
}

TEST(ChainedDrillPoint, ASetLatchMakesDrill3AndDrill13IgnoreTheirZone) {
    for (const char* name : {"drill3", "drill13", "drill10"}) {
        SCOPED_TRACE(name);
        const Expected& e = expected(name);
        Site s;
        ChainedDrillPoint& p = s.addWithSuccessor(e);
        p.check9 = true;
        s.step(e.tag);
        const bool ignores = name != std::string("drill10");  // drill10 sets its latch but never reads it
        EXPECT_EQ(s.held(), !ignores);
        EXPECT_EQ(p.setUp, !ignores);
    }
}

TEST(ChainedDrillPoint, TheSceneCheckWantsEachPointOnTheTruckWithItsSuccessor) {
    const auto breaches = [](const ChainedDrillPoint& p) {
        rw::ContractReport report;
        p.type().contract.custom(p, report);
        return report.breaches();
    };
    Site s;
    ChainedDrillPoint& first = s.add("drill12");
    EXPECT_EQ(breaches(first),
              std::vector<std::string>{"hands over to 'drill11', which is not on 'Model_Trucks_Flatbed'"});
    s.add("drill11", false);
    EXPECT_TRUE(breaches(first).empty());
    EXPECT_TRUE(breaches(s.add("drill15")).empty());  // a last point hands over to nothing

    rw::GameObject& car = s.make("Model_Cars_SUV 1");
    auto* astray = static_cast<ChainedDrillPoint*>(car.addComponent(*s.engine.types().find("drill5")));
    EXPECT_EQ(breaches(*astray),
              (std::vector<std::string>{"belongs on the drilling truck 'Model_Trucks_Flatbed', not on 'Model_Cars_SUV 1'",
                                        "the truck needs a Rigidbody to be held"}));
}

TEST(ChainedDrillPoint, AMissingSceneObjectIsOneErrorLineAndTheStepGoesOn) {
    Site s;
    ChainedDrillPoint& p = s.addWithSuccessor(expected("drill2"));
    s.world().destroy(*s.world().find("pp"));
    s.world().destroy(*s.world().findIncludingInactive("Level12"));
    p.camera = {};
    s.engine.frame(kStep);
    startDrilling(s, expected("drill2"));
    EXPECT_TRUE(p.setUp);
    EXPECT_TRUE(s.logged("error: drill2: no active object 'pp' in the scene"));
    EXPECT_TRUE(s.logged("error: drill2: 'camer1' refers to no object"));
    s.stepFor("Mission1", 5.5);
    EXPECT_TRUE(s.logged("error: drill2: 'go_Level12' refers to no object"));
    EXPECT_EQ(GameManager::Instance().b, 3);
    EXPECT_TRUE(s.point("drill3")->enabled());
}

}  // namespace

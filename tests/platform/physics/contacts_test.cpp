/*
 * Pins down which objects hear of a contact, at which step and in what order. ContactLog
 * components write one line per callback, giving the hearer, the event, the other object and that
 * object's tag, and takeContacts hands over the lines gathered so far and empties the store. Since
 * the store is shared, tests drain it before the part they want to compare. Tables that do not
 * care who hears first use the sorted form of foldedSteps; the direct comparisons depend on the
 * order of delivery.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "physics_fixture.hpp"

using namespace rw;
using namespace rw::test;
using Lines = std::vector<std::string>;

namespace {

// Runs `n` steps and returns what each step delivered, with runs of identical steps folded into one.
// `sorted`: each step's lines in alphabetical order, for tables that do not care who hears first.
std::vector<Lines> foldedSteps(PhysicsFixture& f, int n, const std::function<void(int)>& beforeStep = {},
                               bool sorted = false) {
    std::vector<Lines> out;
    for (int i = 0; i < n; ++i) {
        if (beforeStep) beforeStep(i);
        f.steps(1);
        // Taken after each step, so lines stay with the step that delivered them. Lines left over
        // from before the call would be counted in the first step.
        Lines step = takeContacts();
        // Sorting has to come before the folding below, or two steps with the same lines in
        // another order would count as different.
        if (sorted) std::sort(step.begin(), step.end());
        if (step.empty()) continue;
        // Enter, stay, stay, stay, exit thus becomes three entries. Silent steps were skipped
        // above, so the result does not show how long a silence lasted.
        if (out.empty() || out.back() != step) out.push_back(step);
    }
    return out;
}

// One way of taking a mover through a zone, with the folded steps it should produce. An empty list
// means that nobody hears anything.
struct PassCase {
    const char* name;
    // Makes the mover (named "Truck", tag "Hadler") at x = -3; the zone is a 2 m box at the origin.
    std::function<GameObject&(PhysicsFixture&)> mover;
    bool zoneIsTrigger;
    // The mover is either given a speed once and left to the simulation, or has its transform set
    // before each step.
    bool moveByVelocity;
    std::vector<Lines> expected;
};

// Sorted, as the table compares them.
const Lines kEnter{"Truck:trigger-enter:Zone:MissionCollider", "Zone:trigger-enter:Truck:Hadler"};
const Lines kStay{"Truck:trigger-stay:Zone:MissionCollider", "Zone:trigger-stay:Truck:Hadler"};
const Lines kExit{"Truck:trigger-exit:Zone:MissionCollider", "Zone:trigger-exit:Truck:Hadler"};

// Returns the object it was given, so that a table row can build, tag and hand over the mover in
// one expression.
GameObject& tagged(GameObject& o) {
    o.setTag("Hadler");
    o.addComponent<ContactLog>();
    return o;
}

TEST(Contacts, PassingThroughAZone) {
    const std::vector<PassCase> cases = {
        {"kinematic body through a trigger",
         [](PhysicsFixture& f) -> GameObject& { return tagged(f.bodyBox("Truck", {-3, 0, 0}, {1, 1, 1}, 1, true)); },
         true, false, {kEnter, kStay, kExit}},
        {"dynamic body through a trigger",
         [](PhysicsFixture& f) -> GameObject& {
             GameObject& o = tagged(f.bodyBox("Truck", {-3, 0, 0}, {1, 1, 1}));
             // There is no ground in this world, so with gravity on the truck would drop away on
             // its way to the zone.
             o.getComponent<Rigidbody>()->useGravity = false;
             return o;
         },
         true, true, {kEnter, kStay, kExit}},
        {"static collider moved through a trigger",
         [](PhysicsFixture& f) -> GameObject& { return tagged(f.box("Truck", {-3, 0, 0}, {1, 1, 1})); }, true, false,
         {}},
        {"kinematic body through a solid static box",
         [](PhysicsFixture& f) -> GameObject& { return tagged(f.bodyBox("Truck", {-3, 0, 0}, {1, 1, 1}, 1, true)); },
         false, false, {}},
        {"trigger carried by a kinematic body through a solid static box",
         [](PhysicsFixture& f) -> GameObject& {
             // The carrier has the body but no collider; the trigger sits on its child.
             GameObject& carrier = f.world().create("Carrier");
             carrier.setPosition({-3, 0, 0});
             carrier.addComponent<Rigidbody>()->isKinematic = true;
             GameObject& holder = f.box("Truck", {0, 0, 0}, {1, 1, 1}, true);
             // The local position (0, 0, 0) is kept, which puts the trigger on the carrier at x
             // -3.
             holder.setParent(&carrier, false);
             tagged(holder);
             // The loop has to move the body, so the carrier is returned, yet the expected lines
             // name Truck: a trigger below a body reports under its own object.
             return carrier;
         },
         false, false, {kEnter, kStay, kExit}},
    };
    for (const PassCase& c : cases) {
        SCOPED_TRACE(c.name);
        PhysicsFixture f;
        GameObject& zone = f.box("Zone", {0, 0, 0}, {2, 2, 2}, c.zoneIsTrigger);
        zone.setTag("MissionCollider");
        zone.addComponent<ContactLog>();
        GameObject& mover = c.mover(f);
        if (c.moveByVelocity) {
            f.steps(1);
            // 0.5 m per step, the same pace as the movers that are placed by hand.
            mover.getComponent<Rigidbody>()->setVelocity({0.5f / PhysicsFixture::kStep, 0, 0});
        }
        // 16 steps of 0.5 m lead from x -3 to 5. The zone and the 1 m mover overlap while the
        // mover's centre is within 1.5 m of the origin, so entry, stay and exit all fall inside
        // the run.
        const auto got = foldedSteps(
            f, 16, [&](int) { if (!c.moveByVelocity) mover.setPosition(mover.position() + Vec3(0.5f, 0, 0)); },
            true);
        EXPECT_EQ(got, c.expected);
    }
}

TEST(Contacts, ABodyLandingKeepsTouchingEveryStep) {
    PhysicsFixture f;
    f.ground().addComponent<ContactLog>();
    GameObject& crate = f.bodyBox("Crate", {0, 2, 0}, {1, 1, 1});
    crate.addComponent<ContactLog>();
    // The crate falls 1.5 m in about 19 steps, which are silent and leave no entry. The remaining
    // steps must fold into one enter and one stay, so a single lost contact would add an exit and
    // break the comparison.
    const auto got = foldedSteps(f, 90);
    const std::vector<Lines> expected = {
        {"Crate:collision-enter:Ground:Untagged", "Ground:collision-enter:Crate:Untagged"},
        {"Crate:collision-stay:Ground:Untagged", "Ground:collision-stay:Crate:Untagged"},
    };
    EXPECT_EQ(got, expected) << "a resting body touches on every step and never flickers out";
    EXPECT_NEAR(crate.position().y, 0.5f, 0.02f);
}

TEST(Contacts, ReachEveryComponentUntilRemovedOrDeactivated) {
    PhysicsFixture f;
    GameObject& zone = f.box("Zone", {0, 0, 0}, {2, 2, 2}, true);
    GameObject& truck = f.bodyBox("Truck", {0, 0, 0}, {1, 1, 1}, 1, true);
    // Two logs on one object, one of them disabled, show that delivery goes by the object and not
    // by the component's enabled state.
    auto* asleep = truck.addComponent<ContactLog>();
    auto* awake = truck.addComponent<ContactLog>();
    asleep->setEnabled(false);
    // The counters live in the test, so they can still be read once the component itself is
    // destroyed.
    int asleepCalls = 0, awakeCalls = 0;
    asleep->react = [&](ContactKind, const Contact&) { ++asleepCalls; };
    awake->react = [&](ContactKind, const Contact&) { ++awakeCalls; };
    zone.addComponent<ContactLog>();

    f.steps(3);
    // One enter and two stays.
    EXPECT_EQ(asleepCalls, 3) << "a disabled component still hears its object's contacts";
    EXPECT_EQ(awakeCalls, 3);

    f.world().destroy(*asleep);
    f.steps(2);
    EXPECT_EQ(asleepCalls, 3) << "a removed component hears nothing more";
    EXPECT_EQ(awakeCalls, 5);

    // Drops the lines of the first five steps, so that the next comparison starts from the
    // deactivation.
    takeContacts();
    truck.setActive(false);
    f.steps(2);
    EXPECT_EQ(awakeCalls, 5) << "an inactive object hears nothing";
    // Two steps give a single line: the zone hears the exit once, and the inactive truck does not
    // hear its own.
    EXPECT_EQ(takeContacts(), (Lines{"Zone:trigger-exit:Truck:Untagged"}));
    truck.setActive(true);
    f.steps(1);
    EXPECT_EQ(awakeCalls, 6);
    EXPECT_EQ(takeContacts(), (Lines{"Zone:trigger-enter:Truck:Untagged", "Truck:trigger-enter:Zone:Untagged"}))
        << "back in the world, the pair starts again with an enter; the zone, in the world longer, hears first";
}

// One way to end, or not end, an overlap by acting on the world between steps. Whether the truck
// hears the exit too depends on its object still being there and active.
struct EndCase {
    const char* name;
    std::function<void(PhysicsFixture&, GameObject& truck)> act;
    Lines expected;  // delivered at the next step
};

TEST(Contacts, PairsEndedFromOutsideGetTheirExit) {
    const std::vector<EndCase> cases = {
        {"truck deactivated", [](PhysicsFixture&, GameObject& t) { t.setActive(false); },
         {"Zone:trigger-exit:Truck:Untagged"}},
        {"truck collider disabled", [](PhysicsFixture&, GameObject& t) { t.getComponent<BoxCollider>()->setEnabled(false); },
         {"Truck:trigger-exit:Zone:Untagged", "Zone:trigger-exit:Truck:Untagged"}},
        {"truck destroyed", [](PhysicsFixture& f, GameObject& t) { f.world().destroy(t); },
         {"Zone:trigger-exit:Truck:Untagged"}},
        {"truck body removed, leaving a static collider",
         [](PhysicsFixture& f, GameObject& t) { f.world().destroy(*t.getComponent<Rigidbody>()); },
         {"Truck:trigger-exit:Zone:Untagged", "Zone:trigger-exit:Truck:Untagged"}},
        {"zone moved away", [](PhysicsFixture& f, GameObject&) { f.world().find("Zone")->setPosition({50, 0, 0}); },
         {"Truck:trigger-exit:Zone:Untagged", "Zone:trigger-exit:Truck:Untagged"}},
        {"truck frozen: the overlap goes on",
         [](PhysicsFixture&, GameObject& t) { t.getComponent<Rigidbody>()->setKinematic(true); },
         {"Truck:trigger-stay:Zone:Untagged", "Zone:trigger-stay:Truck:Untagged"}},
    };
    for (const EndCase& c : cases) {
        SCOPED_TRACE(c.name);
        PhysicsFixture f;
        f.box("Zone", {0, 0, 0}, {2, 2, 2}, true).addComponent<ContactLog>();
        GameObject& truck = f.bodyBox("Truck", {0, 0, 0}, {1, 1, 1});
        // Nothing holds the truck up here; under gravity it would fall out of the zone and end the
        // pair by itself.
        truck.getComponent<Rigidbody>()->useGravity = false;
        truck.addComponent<ContactLog>();
        // An enter and a stay, so the pair is well under way; their lines are then thrown away.
        f.steps(2);
        takeContacts();
        c.act(f, truck);
        f.engine.frame(0);  // end of frame: destruction happens here
        f.steps(1);
        EXPECT_EQ(takeContacts(), c.expected);
        f.steps(2);
        const Lines later = takeContacts();
        // The exit must not come twice. Stays are allowed, because the frozen truck is still in
        // the zone.
        for (const std::string& line : later) EXPECT_EQ(line.find("exit"), std::string::npos) << line;
    }
}

TEST(Contacts, CallbacksMayDeactivateOrDestroyWhatTheyTouch) {
    // The action runs inside the zone's own enter callback, while contacts are still being
    // delivered. Deactivating brings the exit in the same step as the enter; destroying the truck
    // brings it one step later.
    struct Case {
        const char* name;
        std::function<void(World&, GameObject& zone, GameObject& truck)> onEnter;
        std::vector<Lines> expected;
    };
    const std::vector<Case> cases = {
        {"zone deactivates the truck",
         [](World&, GameObject&, GameObject& t) { t.setActive(false); },
         {{"Truck:trigger-enter:Zone:Untagged", "Zone:trigger-enter:Truck:Untagged", "Zone:trigger-exit:Truck:Untagged"}}},
        {"zone destroys the truck",
         [](World& w, GameObject&, GameObject& t) { w.destroy(t); },
         {{"Truck:trigger-enter:Zone:Untagged", "Zone:trigger-enter:Truck:Untagged"},
          {"Zone:trigger-exit:Truck:Untagged"}}},
        {"zone deactivates itself",
         [](World&, GameObject& z, GameObject&) { z.setActive(false); },
         {{"Truck:trigger-enter:Zone:Untagged", "Zone:trigger-enter:Truck:Untagged", "Truck:trigger-exit:Zone:Untagged"}}},
        {"zone destroys itself and the truck",
         [](World& w, GameObject& z, GameObject& t) {
             w.destroy(z);
             // With both objects gone nobody is left to hear an exit, so the enter step is the
             // only entry.
             w.destroy(t);
         },
         {{"Truck:trigger-enter:Zone:Untagged", "Zone:trigger-enter:Truck:Untagged"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PhysicsFixture f;
        // Starts outside the zone, so the enter comes after react has been set and the truck has
        // been moved in.
        GameObject& truck = f.bodyBox("Truck", {-3, 0, 0}, {1, 1, 1}, 1, true);
        truck.addComponent<ContactLog>();
        GameObject& zone = f.box("Zone", {0, 0, 0}, {2, 2, 2}, true);
        auto* log = zone.addComponent<ContactLog>();
        // done is a copy kept inside the lambda, which is why it is mutable. It limits the action
        // to the first enter; react is called for stays and exits as well, and those are filtered
        // out here.
        log->react = [&, done = false](ContactKind k, const Contact&) mutable {
            if (k != ContactKind::TriggerEnter || done) return;
            done = true;
            c.onEnter(f.world(), zone, truck);
        };
        f.steps(1);
        truck.setPosition({0, 0, 0});
        EXPECT_EQ(foldedSteps(f, 4), c.expected);
    }
}

TEST(Contacts, AZoneSwitchedOnAroundASleepingBodyStillSeesIt) {
    PhysicsFixture f;
    f.ground();
    GameObject& load = f.bodyBox("colider1", {0, 0.5f, 0}, {1, 1, 1}, 20);
    load.setTag("Mission");
    f.steps(150);  // long enough to fall asleep
    takeContacts();
    // Reaches from y 0 to 2 and 1.5 m to either side, so it encloses the sleeping load, which has
    // no log of its own. The one line per step is what the zone hears.
    GameObject& zone = f.box("Level2", {0, 1, 0}, {3, 2, 3}, true);
    zone.addComponent<ContactLog>();
    f.steps(1);
    EXPECT_EQ(takeContacts(), (Lines{"Level2:trigger-enter:colider1:Mission"}));
    f.steps(1);
    EXPECT_EQ(takeContacts(), (Lines{"Level2:trigger-stay:colider1:Mission"}));
}

TEST(Contacts, ABodyOfSeveralCollidersIsOnePairPerStep) {
    PhysicsFixture f;
    GameObject& zone = f.box("Collider1", {0, 0, 0}, {6, 2, 6}, true);
    zone.setTag("MissionCollider");
    zone.addComponent<ContactLog>();
    // Body and log sit on the root, which has no collider; the three parts below it bring the
    // shapes.
    GameObject& truck = f.world().create("Model_Trucks_Flatbed");
    truck.addComponent<Rigidbody>()->isKinematic = true;
    truck.addComponent<ContactLog>();
    for (int i = 0; i < 3; ++i) {
        // The parts stand at x -1, 0 and 1 with gaps of 0.1 m, all within the 6 m zone, so three
        // colliders overlap it at once.
        GameObject& part = f.box("part" + std::to_string(i), {float(i) - 1, 0, 0}, {0.9f, 0.9f, 2});
        part.setParent(&truck);
    }
    f.steps(2);
    // Two steps, two hearers, one line each: four lines. Counted per collider there would be
    // twelve.
    EXPECT_EQ(takeContacts(), (Lines{"Model_Trucks_Flatbed:trigger-enter:Collider1:MissionCollider",
                                     "Collider1:trigger-enter:Model_Trucks_Flatbed:Untagged",
                                     "Model_Trucks_Flatbed:trigger-stay:Collider1:MissionCollider",
                                     "Collider1:trigger-stay:Model_Trucks_Flatbed:Untagged"}))
        << "the zone sees the body's object, once per step, however many colliders it has";
}

}  // namespace

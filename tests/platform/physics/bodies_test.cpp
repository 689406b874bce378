/*
 * Steps small worlds of rigid bodies and checks where they end up, through the object's transform,
 * the Rigidbody's velocity or a ray from above. The ray matters where a moved object could hide a
 * body left behind. Plain fields such as mass, drag and useGravity are written before a body's
 * first step, while velocities are set after at least one step. Expected values come from free
 * fall and exponential drag at 0.03 s a step, with tolerances wide enough for the integrator's
 * error.
 */
#include <gtest/gtest.h>

#include <functional>

#include "physics_fixture.hpp"

using namespace rw;
using namespace rw::test;

namespace {

TEST(Bodies, FallAndComeToRestOnTheGround) {
    PhysicsFixture f;
    f.ground();
    GameObject& crate = f.bodyBox("Crate", {0, 5, 0}, {1, 1, 1}, 20);
    f.steps(10);
    // Ten steps are 0.3 s, in which free fall covers about 0.44 m; 0.3 m is a loose lower bound.
    EXPECT_LT(crate.position().y, 5.f - 0.3f) << "gravity pulls it down";
    // The 4.5 m drop takes just under a second, or about 32 steps, so the rest of the 100 steps is
    // time to settle.
    f.steps(90);
    EXPECT_NEAR(crate.position().y, 0.5f, 0.02f);
    EXPECT_LT(glm::length(crate.getComponent<Rigidbody>()->velocity()), 0.05f);
}

TEST(Bodies, FreezeHoldsThePoseAndReleaseResumesWithoutAJump) {
    PhysicsFixture f;
    f.ground();
    GameObject& truck = f.bodyBox("Truck", {0, 10, 0}, {2, 1, 4}, 1000);
    truck.setEulerAngles({0, 30, 0});
    auto* rb = truck.getComponent<Rigidbody>();
    f.steps(10);
    const Vec3 falling = rb->velocity();
    // After 0.3 s the fall speed is near 2.9 m/s. Without real speed here, the later check that
    // none of it was stored would prove nothing.
    ASSERT_LT(falling.y, -2.f);

    rb->setKinematic(true);
    // Taken after the freeze and compared with ==, so even a rounding error written back to the
    // transform would fail the test.
    const Vec3 frozenAt = truck.position();
    const Quat frozenRot = truck.rotation();
    f.steps(20);
    EXPECT_EQ(truck.position(), frozenAt) << "a frozen body keeps its pose exactly";
    EXPECT_EQ(truck.rotation(), frozenRot);
    EXPECT_EQ(rb->velocity(), Vec3(0));

    // While frozen it goes where its object is put, as the game's "place" steps do.
    const Vec3 placed(3, 4, -2);
    truck.setPosition(placed);
    f.steps(2);
    EXPECT_EQ(truck.position(), placed);

    rb->setKinematic(false);
    f.steps(1);
    const float dt = PhysicsFixture::kStep;
    // From rest, one step drops the truck by about 0.004 m. Had the old 2.9 m/s survived the
    // freeze, it would drop nearly 0.09 m, far outside the tolerance.
    EXPECT_NEAR(truck.position().y, placed.y - 0.5f * 9.81f * dt * dt, 0.01f)
        << "released, it starts from rest where it was: no jump, no stored fall speed";
    EXPECT_NEAR(truck.position().x, placed.x, 1e-4f);
    EXPECT_NEAR(glm::dot(truck.rotation(), frozenRot), 1.f, 1e-5f);
}

TEST(Bodies, MovingTheTransformMovesTheBody) {
    PhysicsFixture f;
    f.ground();
    GameObject& crate = f.bodyBox("Crate", {0, 0.5f, 0}, {1, 1, 1});
    f.steps(20);
    crate.setPosition({10, 0.5f, 0});
    f.steps(1);
    EXPECT_NEAR(crate.position().x, 10.f, 1e-3f);

    // A body below a moved parent goes with it.
    GameObject& holder = f.world().create("holder");
    GameObject& load = f.bodyBox("load", {0, 0, 0}, {1, 1, 1}, 1, true);
    load.setParent(&holder, false);
    // Set after parenting, so the load's place in the world is the holder's position plus 2 m.
    load.setLocalPosition({0, 2, 0});
    holder.setPosition({-5, 0, 0});
    f.steps(1);
    EXPECT_NEAR(load.position().x, -5.f, 1e-5f);
    // The ray reaches down to y -10, so if the body had stayed behind it would hit the ground and
    // name the wrong object. The expected height is the load's centre at 2 plus half its side.
    const auto hit = f.physics.raycastDown({-5, 10, 0}, 20);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object, load.ref());
    EXPECT_NEAR(hit->point.y, 2.5f, 1e-3f) << "the body itself moved, not only its object";
}

TEST(Bodies, VelocityDragAndGravitySwitch) {
    PhysicsFixture f;
    f.ground();
    GameObject& a = f.bodyBox("a", {0, 0.5f, 0}, {1, 1, 1});
    f.steps(20);
    auto* rb = a.getComponent<Rigidbody>();
    rb->setVelocity({0, 5, 0});  // the character's jump
    f.steps(10);
    // After 0.3 s: 0.5 + 5 * 0.3 less about 0.44 of fall gives roughly 1.5.
    EXPECT_GT(a.position().y, 1.2f);

    // High up and 20 m apart, so neither body touches anything and drag is the one difference
    // between them.
    GameObject& slow = f.bodyBox("slow", {0, 50, 20}, {1, 1, 1});
    GameObject& free = f.bodyBox("free", {0, 50, 40}, {1, 1, 1});
    for (GameObject* o : {&slow, &free}) o->getComponent<Rigidbody>()->useGravity = false;
    slow.getComponent<Rigidbody>()->drag = 2;
    f.steps(1);
    for (GameObject* o : {&slow, &free}) o->getComponent<Rigidbody>()->setVelocity({10, 0, 0});
    f.steps(33);  // about a second
    EXPECT_NEAR(free.getComponent<Rigidbody>()->velocity().x, 10.f, 1e-3f);
    // 33 steps are 0.99 s, so the expected speed is 10 * e^-1.98, about 1.38 m/s.
    EXPECT_NEAR(slow.getComponent<Rigidbody>()->velocity().x, 10.f * std::exp(-2.f * 0.99f), 0.1f)
        << "drag takes e^-drag of the speed each second";
    EXPECT_NEAR(free.position().y, 50.f, 1e-4f);
}

TEST(Bodies, CollidersBelowABodyMoveWithIt) {
    PhysicsFixture f;
    f.ground();
    // The truck's own object has a Rigidbody but no collider; its shape comes from the two
    // children.
    GameObject& truck = f.world().create("truck");
    truck.setPosition({0, 3, 0});
    auto* rb = truck.addComponent<Rigidbody>();
    rb->mass = 500;
    rb->centerOfMass = {0, -0.5f, 0};
    GameObject& chassis = f.box("chassis", {0, 3, 0}, {2, 0.5f, 4});
    // Parenting keeps the world pose, so the chassis sits at local height 0 and the cab at 0.75.
    // At rest the truck is at 0.25, half the chassis height, and the cab's top at 0.25 + 0.75 +
    // 0.5 = 1.5.
    chassis.setParent(&truck);
    GameObject& cab = f.box("cab", {0, 3.75f, 1.5f}, {2, 1, 1});
    cab.setParent(&truck);
    f.steps(80);
    EXPECT_NEAR(truck.position().y, 0.25f, 0.03f) << "the chassis rests on the ground, the cab above it";
    EXPECT_NEAR(glm::dot(truck.rotation(), Quat(1, 0, 0, 0)), 1.f, 1e-3f);
    const auto onCab = f.physics.raycastDown({0, 10, 1.5f}, 20);
    ASSERT_TRUE(onCab);
    EXPECT_EQ(onCab->object, truck.ref()) << "a hit on a part answers with the body's object";
    EXPECT_NEAR(onCab->point.y, 1.5f, 0.03f);

    // A part that moves on the body (an arm swinging out) moves the shape.
    cab.setLocalPosition({0, 0.75f, 5});
    f.steps(1);
    EXPECT_FALSE(f.physics.raycastDown({0, 10, 1.5f}, 8.4f)) << "nothing left where the cab was";
    EXPECT_TRUE(f.physics.raycastDown({0, 10, 5}, 20));
}

TEST(Bodies, SleepingBodiesWakeWhenTheWorldAroundThemChanges) {
    // The act changes the world around a sleeping crate, or the crate itself; woke then tells by
    // its position whether it reacted.
    struct Case {
        const char* name;
        std::function<void(PhysicsFixture&, GameObject& shelf, GameObject& crate)> act;
        std::function<bool(const GameObject& crate)> woke;
    };
    // The crate rests at y 2 on the shelf, so it gets below 1 only by falling past where the shelf
    // was.
    const auto fell = [](const GameObject& c) { return c.position().y < 1.f; };
    const std::vector<Case> cases = {
        {"its shelf is switched off", [](PhysicsFixture&, GameObject& s, GameObject&) { s.setActive(false); }, fell},
        {"its shelf's collider is disabled",
         [](PhysicsFixture&, GameObject& s, GameObject&) { s.getComponent<BoxCollider>()->setEnabled(false); }, fell},
        {"its shelf is moved away",
         [](PhysicsFixture&, GameObject& s, GameObject&) { s.setPosition(s.position() + Vec3(10, 0, 0)); }, fell},
        {"a wall is put where it stands",
         [](PhysicsFixture& f, GameObject&, GameObject&) { f.box("Wall", {0.6f, 2, 0}, {0.6f, 2, 3}); },
         [](const GameObject& c) { return c.position().x < -0.1f; }},
        {"a kinematic pusher drives into it",
         [](PhysicsFixture& f, GameObject&, GameObject&) {
             // The pusher is kinematic and goes 0.1 m a step for 35 steps, from x 3 to -0.5. It
             // meets the crate at x 1 and would shove it to about -1.5, well past the -0.5 asked
             // for. Small moves make it drive into the crate rather than leap over it.
             GameObject& p = f.bodyBox("pusher", {3, 2, 0}, {1, 1, 1}, 1, true);
             for (int i = 0; i < 35; ++i) {
                 p.setPosition(p.position() - Vec3(0.1f, 0, 0));
                 f.steps(1);
             }
         },
         [](const GameObject& c) { return c.position().x < -0.5f; }},
        {"it is given a velocity",
         [](PhysicsFixture&, GameObject&, GameObject& c) { c.getComponent<Rigidbody>()->setVelocity({0, 3, 0}); },
         [](const GameObject& c) { return c.position().y > 2.2f; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PhysicsFixture f;
        f.ground();
        GameObject& shelf = f.box("Shelf", {0, 1, 0}, {2, 1, 2});  // top at 1.5
        GameObject& crate = f.bodyBox("Crate", {0, 2, 0}, {1, 1, 1}, 10);
        // 4.5 s, enough for the crate to settle and fall asleep.
        f.steps(150);
        // The transform's version stands in for a sleep query: if it is unchanged over five more
        // steps, nothing has written the pose.
        const uint64_t version = crate.transformVersion();
        f.steps(5);
        ASSERT_EQ(crate.transformVersion(), version) << "at rest, the crate has gone to sleep";
        c.act(f, shelf, crate);
        // 0.45 s for the reaction. The wall, for example, reaches from x 0.3 to 0.9 and overlaps
        // the crate by 0.2 m, so the crate has to be pushed out to the left.
        f.steps(15);
        EXPECT_TRUE(c.woke(crate)) << "crate at " << crate.position().x << ", " << crate.position().y;
    }
}

}  // namespace

namespace {

TEST(Bodies, SettersActAtOnce) {
    // The setter runs before each of 33 steps on a 10 kg body with no ground beneath it, and the
    // check looks at the state after the last one.
    struct Case {
        const char* name;
        std::function<void(Rigidbody&)> set;  // called every step for a second
        std::function<void(const GameObject&, const Rigidbody&)> check;
        bool gravity = false;
    };
    const std::vector<Case> cases = {
        {"a force of its weight upwards holds it up",
         [](Rigidbody& rb) { rb.addForce({0, 9.81f * 10, 0}); },
         [](const GameObject& o, const Rigidbody&) { EXPECT_NEAR(o.position().y, 5.f, 1e-3f); }, true},
        {"no gravity", [](Rigidbody& rb) { rb.setUseGravity(false); },
         [](const GameObject& o, const Rigidbody&) { EXPECT_NEAR(o.position().y, 5.f, 1e-4f); }, true},
        {"an impulse of 10 N s gives 10 kg 1 m/s",
         [](Rigidbody& rb) {
             // The guard lets the impulse through once; 33 of them would give 33 m/s instead of 1.
             if (rb.velocity().x == 0) rb.addImpulse({10, 0, 0});
         },
         [](const GameObject&, const Rigidbody& rb) { EXPECT_NEAR(rb.velocity().x, 1.f, 1e-3f); }},
        {"a heavier body takes the same impulse more slowly",
         [](Rigidbody& rb) {
             // The mass comes before the impulse, so the new value decides the result: 10 / 40 =
             // 0.25 m/s.
             rb.setMass(40);
             if (rb.velocity().x == 0) rb.addImpulse({10, 0, 0});
         },
         [](const GameObject&, const Rigidbody& rb) { EXPECT_NEAR(rb.velocity().x, 0.25f, 1e-3f); }},
        {"spin", [](Rigidbody& rb) { rb.setAngularVelocity({0, 2, 0}); },
         [](const GameObject& o, const Rigidbody& rb) {
             EXPECT_NEAR(rb.angularVelocity().y, 2.f, 0.05f);
             // About 2 rad of turn in 0.99 s; sin 2 is near 0.9, so 0.5 is passed with room to
             // spare.
             EXPECT_GT(std::fabs(o.forward().x), 0.5f);
         }},
        {"angular drag slows the spin",
         [](Rigidbody& rb) {
             rb.setAngularDrag(3);
             if (rb.angularVelocity().y == 0) rb.setAngularVelocity({0, 2, 0});
         },
         [](const GameObject&, const Rigidbody& rb) { EXPECT_LT(rb.angularVelocity().y, 2.f * std::exp(-2.f)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PhysicsFixture f;
        GameObject& o = f.bodyBox("b", {0, 5, 0}, {1, 1, 1}, 10);
        auto* rb = o.getComponent<Rigidbody>();
        rb->useGravity = c.gravity;
        // One step first, so that the setters act on a body already being simulated. Gravity may
        // have pulled on it meanwhile, hence the reset of position and velocity.
        f.steps(1);
        o.setPosition({0, 5, 0});
        rb->setVelocity(Vec3(0));
        for (int i = 0; i < 33; ++i) {
            c.set(*rb);
            f.steps(1);
        }
        c.check(o, *rb);
    }
}

TEST(Bodies, LayersThatDoNotMeetPassThrough) {
    PhysicsFixture f;
    f.ground();
    GameObject& ghost = f.bodyBox("ghost", {0, 2, 0}, {1, 1, 1});
    ghost.setLayer(5);
    GameObject& crate = f.bodyBox("crate", {3, 2, 0}, {1, 1, 1});
    f.physics.setLayersCollide(0, 5, false);
    // Set as (0, 5) and read as (5, 0): the pair has no order.
    EXPECT_FALSE(f.physics.layersCollide(5, 0));
    f.steps(60);
    EXPECT_LT(ghost.position().y, -1.f) << "fell through the ground";
    EXPECT_NEAR(crate.position().y, 0.5f, 0.02f);

    f.physics.setLayersCollide(5, 0, true);
    ghost.setPosition({0, 2, 0});
    // The ghost has fallen for 1.8 s and would otherwise start again at nearly 18 m/s downwards.
    ghost.getComponent<Rigidbody>()->setVelocity(Vec3(0));
    f.steps(60);
    EXPECT_NEAR(ghost.position().y, 0.5f, 0.02f) << "meeting again, it lands";
}

TEST(Bodies, FrozenRotationKeepsABodyUpright) {
    PhysicsFixture f;
    f.ground();
    GameObject& man = f.bodyBox("CapsuleMan", {0, 3, 0}, {0.5f, 2, 0.5f});
    man.getComponent<Rigidbody>()->freezeRotation = true;
    f.steps(1);
    man.getComponent<Rigidbody>()->setAngularVelocity({3, 2, 0});
    // Sliding sideways as it lands, a box four times as tall as it is wide would tend to topple,
    // so staying upright shows that the rotation is held. The spin about y is not checked.
    man.getComponent<Rigidbody>()->setVelocity({2, 0, 0});
    f.steps(60);
    EXPECT_NEAR(man.up().y, 1.f, 1e-5f);
    EXPECT_NEAR(man.position().y, 1.f, 0.02f) << "standing on its end";
}

}  // namespace

/*
 * Drives a simulated truck over flat ground and slopes, and checks its pose, speed, gear and wheel
 * contact after a set number of physics steps. A drive command holds throttle, brake, steering and
 * handbrake in that order; an unturned truck faces +z, with +x to its right. The ground or slope
 * is built before the truck, and a truck is often left to settle for about a second before it is
 * driven, so that the drop onto its springs does not disturb what is measured.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "truck_fixture.hpp"

using namespace rw;
using namespace rw::test;

namespace {

// 33 x 0.03 is 0.99 s, so longer spans fall slightly short as well: 12 * kSecond is 396 steps, or
// 11.88 s.
constexpr int kSecond = 33;  // physics steps of 0.03 s

TEST(Vehicle, StandsOnItsWheels) {
    TruckFixture f;
    f.ground();
    f.makeTruck({0, 0, 0});
    f.steps(2 * kSecond);
    EXPECT_EQ(f.vc->wheelsOnGround(), 4);
    // The resting height is 0.42, the springs giving way by 0.08. The frozen truck test puts its
    // truck at this same height.
    EXPECT_NEAR(f.truck->position().y, 0.5f - 0.08f, 0.02f)
        << "the springs carry it, compressed by its weight: it sits that much below the model's wheel line";
    EXPECT_LT(f.vc->speedKmh(), 0.2f);
    // The body sinks but the wheel must not: it stays at 0.5, so it is drawn 0.08 higher against
    // the body than in the unloaded model.
    GameObject* wheel = f.truck->findChild("RL");
    EXPECT_NEAR(wheel->position().y, 0.5f, 0.02f) << "the wheel is drawn on the ground";
}

TEST(Vehicle, DrivesFiftyMetresAndStopsWithinAFewMetres) {
    TruckFixture f;
    f.ground();
    f.makeTruck({0, 0, 0});
    f.steps(kSecond);
    int t = 0;
    f.vc->setCommand({1, 0, 0, 0});
    // The cap on steps ends the loop for a truck that never gets there, so the assertion below
    // fails instead of the test hanging.
    while (f.truck->position().z < 50 && t < 30 * kSecond) {
        f.steps(1);
        ++t;
    }
    ASSERT_GE(f.truck->position().z, 50.f);
    EXPECT_LT(t, 12 * kSecond) << "a truck, not a snail";
    EXPECT_GT(f.vc->gear(), 1) << "the automatic box went up";
    const float speed = f.vc->speedKmh();
    EXPECT_GT(speed, 35.f);
    EXPECT_LT(std::fabs(f.truck->position().x), 0.3f) << "straight ahead";
    EXPECT_GT(f.upright(), 0.995f);

    const float brakeFrom = f.truck->position().z;
    f.vc->setCommand({0, 1, 0, 0});
    t = 0;
    // Stops just short of standstill, because a brake held any longer would put the automatic box
    // into reverse and spoil the measured distance.
    while (f.vc->speedKmh() > 0.5f && t < 10 * kSecond) {
        f.steps(1);
        ++t;
    }
    const float stoppedIn = f.truck->position().z - brakeFrom;
    const float v = speed / 3.6f;
    // The stopping distance at a steady 6 m/s^2 is v^2 / (2 * 6). From 36 km/h, v is 10 m/s and
    // the limit is 100 / 12, about 8.3 m.
    EXPECT_LT(stoppedIn, v * v / (2 * 6.f)) << "brakes better than 6 m/s^2 from " << speed << " km/h";
    EXPECT_LT(t, 3 * kSecond);
    EXPECT_GT(f.upright(), 0.99f) << "no nose-over";
    EXPECT_LT(std::fabs(f.truck->position().x), 0.5f);
}

TEST(Vehicle, SteersToTheSideAskedAndLessAtSpeed) {
    TruckFixture f;
    f.ground();
    f.makeTruck({0, 0, 0});
    f.steps(kSecond);
    f.drive({0, 0, 1, 0}, kSecond);
    EXPECT_NEAR(f.vc->steerAngle(), 35.f, 0.2f) << "full lock at a standstill";
    f.drive({0.5f, 0, 1, 0}, 3 * kSecond);
    EXPECT_GT(f.truck->position().x, 1.f) << "steer right goes right";
    EXPECT_GT(f.truck->forward().x, 0.3f);
    // Turning right swings an object's right axis towards -z: a wheel at 35 degrees on an unturned
    // truck has right().z of about -0.57. The body has turned as well by now, so the wheels are
    // compared with it and not with the world.
    EXPECT_LT(f.truck->findChild("FR")->right().z, f.truck->right().z - 0.2f) << "the front wheels are drawn turned";
    EXPECT_NEAR(f.truck->findChild("RR")->right().z, f.truck->right().z, 1e-3f) << "the rear ones are not";

    TruckFixture fast;
    fast.ground();
    fast.makeTruck({0, 0, 0});
    fast.vc->wheelNames.clear();  // this one has its wheels by reference
    for (const char* n : {"FL", "FR", "RL", "RR"}) fast.vc->wheelObjects.push_back(fast.truck->findChild(n)->ref());
    fast.drive({1, 0, 0, 0}, 12 * kSecond);
    ASSERT_GT(fast.vc->speedKmh(), 60.f);
    fast.drive({1, 0, -1, 0}, 1);
    // Speed is sampled one step into the turn and goes on changing while the wheels swing over,
    // which is why the angle below is allowed 2 degrees.
    const float speedShare = std::min(1.f, fast.vc->speedKmh() / 70.f);
    fast.drive({1, 0, -1, 0}, kSecond / 2);
    EXPECT_LT(fast.vc->steerAngle(), 0.f) << "steer left is negative";
    // The lock shrinks in a straight line from 35 degrees at rest to 10 at 70 km/h and above. At
    // 63 km/h the share is 0.9 and the expected angle 35 - 22.5 = 12.5.
    EXPECT_NEAR(-fast.vc->steerAngle(), 35.f - 25.f * speedShare, 2.f) << "the lock narrows with speed";
    EXPECT_GT(fast.upright(), 0.95f) << "a turn at speed keeps it on its wheels";
}

TEST(Vehicle, AutomaticReversesOnTheBrakeAtAStandstill) {
    TruckFixture f;
    f.ground();
    f.makeTruck({0, 0, 0});
    f.steps(kSecond);
    // The truck already stands still, so the held brake selects reverse and then acts as the
    // throttle backwards.
    f.drive({0, 1, 0, 0}, 3 * kSecond);
    EXPECT_EQ(f.vc->gear(), Gearbox::kReverse);
    EXPECT_LT(f.vc->forwardSpeedKmh(), -3.f);
    EXPECT_LT(f.truck->position().z, -1.f);
    // One second is only enough to take off the backward speed, so the limit is -1 km/h; forward
    // gear and speed are asked for after two more.
    f.drive({1, 0, 0, 0}, kSecond);
    EXPECT_GT(f.vc->forwardSpeedKmh(), -1.f) << "the throttle brakes a reversing truck, then drives it on";
    f.drive({1, 0, 0, 0}, 2 * kSecond);
    EXPECT_GE(f.vc->gear(), 1);
    EXPECT_GT(f.vc->forwardSpeedKmh(), 3.f);
}

TEST(Vehicle, EngineOffGoesNowhere) {
    TruckFixture f;
    f.ground();
    f.makeTruck({0, 0, 0});
    f.steps(kSecond);
    f.vc->toggleEngine();
    EXPECT_FALSE(f.vc->engineRunning());
    f.drive({1, 0, 0, 0}, 2 * kSecond);
    EXPECT_LT(f.vc->speedKmh(), 0.3f);
    f.vc->toggleEngine();
    // The same command for the same time now moves the truck, which shows that the engine being
    // off was what held it before.
    f.drive({1, 0, 0, 0}, 2 * kSecond);
    EXPECT_GT(f.vc->speedKmh(), 5.f);
}

// A 200 m slab tilted by `degrees` about x, so it climbs along +z.
GameObject& slope(PhysicsFixture& f, float degrees) {
    // The slab turns about its centre, half a metre under the origin, so its top still passes
    // within about a centimetre of the origin. That lets callers take the surface height at z as z
    // * tan(degrees).
    GameObject& s = f.box("Slope", {0, -0.5f, 0}, {60, 1, 200});
    s.setEulerAngles({-degrees, 0, 0});
    return s;
}

TEST(Vehicle, HoldsOnAGentleSlope) {
    struct Case {
        const char* name;
        float degrees;
        float yaw;  // 0 up the slope, 90 across it
        std::function<void(TruckFixture&)> hold;
    };
    const std::vector<Case> cases = {
        {"handbrake, facing uphill", 10, 0, [](TruckFixture& f) { f.vc->setCommand({0, 0, 0, 1}); }},
        {"brake with a manual gearbox, facing downhill", 10, 180,
         [](TruckFixture& f) {
             // With the automatic box a brake held at standstill would select reverse and drive
             // the truck off, so this case needs the manual one.
             f.vc->automaticGearbox = false;
             f.vc->setCommand({0, 1, 0, 0});
         }},
        {"controller disabled, across the slope", 12, 90, [](TruckFixture& f) { f.vc->setEnabled(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TruckFixture f;
        slope(f, c.degrees);
        f.makeTruck({0, 0, 0}, c.yaw);
        // The truck starts level while the slab rises about 0.18 m per metre, so it is lifted to
        // keep its uphill wheels out of the surface and then drops onto its springs.
        f.truck->setPosition({0, 1.2f, 0});
        c.hold(f);
        f.steps(kSecond);
        // Taken after the landing, so only creep over the next four seconds counts.
        const Vec3 settled = f.truck->position();
        f.steps(4 * kSecond);
        EXPECT_LT(glm::distance(f.truck->position(), settled), 0.25f) << "it does not creep away";
        EXPECT_GT(f.upright(), 0.95f);
        EXPECT_EQ(f.vc->wheelsOnGround(), 4);
    }
}

TEST(Vehicle, ClimbsAGentleSlopeWithoutTipping) {
    TruckFixture f;
    slope(f, 10);
    f.makeTruck({0, 0, -60});
    // The surface at z = -60 lies at -60 * tan(10), about -10.6, so the truck starts 1.2 m above
    // it at about -9.4.
    f.truck->setPosition({0, -60 * std::tan(glm::radians(10.f)) + 1.2f, -60});
    f.steps(kSecond);
    f.drive({1, 0, 0, 0}, 8 * kSecond);
    EXPECT_GT(f.truck->position().z, -30.f) << "it makes its way up";
    f.drive({1, 0, 0.6f, 0}, 3 * kSecond);  // and turns across the slope
    EXPECT_GT(f.upright(), 0.9f);
    EXPECT_EQ(f.vc->wheelsOnGround(), 4);
}

TEST(Vehicle, FrozenTruckStaysWhereItIsPutAndDrivesOnWhenReleased) {
    TruckFixture f;
    f.ground();
    f.makeTruck({0, 0, 0});
    f.drive({1, 0, 0, 0}, 2 * kSecond);
    auto* rb = f.truck->getComponent<Rigidbody>();
    rb->setKinematic(true);  // "freeze", as a mission zone does
    f.vc->setEnabled(false);
    // Comes to (17.3, 0.42, -17.06). The height is the one the truck rests at on flat ground, so
    // on release its springs already carry it; any other height would make it bounce.
    const Vec3 placed(657.3f - 640, 0.42f, -117.06f + 100);
    f.truck->setLocalPosition(placed);
    // A yaw of 90 degrees points the truck along +x, so its progress after release is measured on
    // x.
    f.truck->setLocalEulerAngles({0, 90, 0});
    f.steps(2 * kSecond);
    EXPECT_EQ(f.truck->position(), placed);
    // It was driving when frozen, so the old speed must not linger in the reading.
    EXPECT_EQ(f.vc->speedKmh(), 0.f);
    rb->setKinematic(false);
    f.vc->setEnabled(true);
    f.steps(3);
    EXPECT_NEAR(f.truck->position().y, placed.y, 0.03f) << "released without a jump";
    f.drive({1, 0, 0, 0}, 2 * kSecond);
    EXPECT_GT(f.truck->position().x, placed.x + 2) << "it drives on along its new heading";
}

TEST(Vehicle, GameComponentsOnTheTruckHearItsContacts) {
    TruckFixture f;
    f.ground();
    f.makeTruck({0, 0, 0});
    f.truck->addComponent<ContactLog>();
    // The trigger covers z 19 to 21 across the truck's path. The drive has to last long enough for
    // the whole truck to clear it, or no exit is logged.
    GameObject& zone = f.box("Collider1", {0, 1, 20}, {6, 2, 2}, true);
    zone.setTag("MissionCollider");
    f.drive({1, 0, 0, 0}, 5 * kSecond);
    const auto lines = takeContacts();
    const auto has = [&](const std::string& l) { return std::find(lines.begin(), lines.end(), l) != lines.end(); };
    EXPECT_TRUE(has("Model_Trucks_Flatbed:trigger-enter:Collider1:MissionCollider"));
    EXPECT_TRUE(has("Model_Trucks_Flatbed:trigger-exit:Collider1:MissionCollider"));
    EXPECT_FALSE(has("Model_Trucks_Flatbed:collision-enter:Ground:Untagged"))
        << "it rides on its wheels: the chassis never touches the ground";
}

// The game steps its physics in 0.03 s; the wheels keep their own shorter steps, so a world cut into one
// sub-step drives as one cut into two: same resting height, same pull, same turn, same braking.
TEST(Vehicle, DrivesAlikeOnOneLongPhysicsSubStepAndOnTwoShortOnes) {
    struct Phase {
        const char* what;
        DriveCommand command;
        int steps;
        // The limits widen from phase to phase because the trucks are never put back together: a
        // small gap after the throttle phase is carried into the turn and the braking.
        float within;  ///< metres between the two trucks' places at the end of the phase
    };
    const Phase phases[] = {
        {"settled on its springs", {0, 0, 0, 0}, kSecond, 0.005f},
        {"full throttle", {1, 0, 0, 0}, 6 * kSecond, 0.3f},
        {"a turn at speed", {0.6f, 0, 0.6f, 0}, 3 * kSecond, 0.7f},
        {"braking to a stop", {0, 1, 0, 0}, 3 * kSecond, 1.0f},
    };
    TruckFixture one, two;
    // One world takes a physics step whole and the other cuts it in two; everything else about
    // them is the same.
    one.physics.setMaxSubstep(PhysicsFixture::kStep);
    two.physics.setMaxSubstep(PhysicsFixture::kStep / 2);
    for (TruckFixture* f : {&one, &two}) {
        f->ground();
        f->makeTruck({0, 0, 0});
    }
    for (const Phase& p : phases) {
        one.drive(p.command, p.steps);
        two.drive(p.command, p.steps);
        EXPECT_LT(glm::length(one.truck->position() - two.truck->position()), p.within) << p.what;
    }
}

// A truck left standing rests, and whatever wakes it, it carries on from its springs as if it had stood on
// them all along: no drop, no jump.
TEST(Vehicle, RestsWhenLeftStandingAndWakesToWhateverMovesIt) {
    struct Case {
        const char* what;
        std::function<void(TruckFixture&)> wake;
        bool staysLevel;  ///< nothing lifts or drops it: its height holds as it wakes
        // Runs about 1.3 s after the wake: ten watched steps and then kSecond more.
        std::function<void(TruckFixture&, Vec3 restedAt)> check;
    };
    const std::vector<Case> cases = {
        {"the throttle", [](TruckFixture& f) { f.vc->setCommand({1, 0, 0, 0}); }, true,
         [](TruckFixture& f, Vec3 at) { EXPECT_GT(f.truck->position().z, at.z + 1) << "it drives off"; }},
        {"the steering alone", [](TruckFixture& f) { f.vc->setCommand({0, 0, 1, 0}); }, true,
         [](TruckFixture& f, Vec3) {
             const Quat wheel = f.truck->findChild("FL")->rotation();
             // The dot product of two rotations is the cosine of half the angle between them, so
             // below 0.99 means more than about 16 degrees. The absolute value is needed because q
             // and -q are the same rotation.
             EXPECT_LT(std::fabs(glm::dot(wheel, f.truck->rotation())), 0.99f) << "the front wheels turn";
         }},
        {"a push on its body", [](TruckFixture& f) { f.truck->getComponent<Rigidbody>()->setVelocity({0, 0, 2}); },
         true, [](TruckFixture& f, Vec3 at) { EXPECT_GT(f.truck->position().z, at.z + 0.3f) << "it rolls on"; }},
        {"being put elsewhere", [](TruckFixture& f) { f.truck->setPosition(f.truck->position() + Vec3(10, 0.3f, 0)); },
         false,
         [](TruckFixture& f, Vec3 at) {
             EXPECT_NEAR(f.truck->position().x, at.x + 10, 0.01f);
             EXPECT_NEAR(f.truck->position().y, at.y, 0.005f) << "it settles back on its springs";
         }},
        {"a crate thrown at it",
         [](TruckFixture& f) {
             // The crate starts away from the truck, its near face at x = -3.5, and covers 0.36 m
             // a step, so the truck wakes some steps later and not at once.
             f.bodyBox("crate", {-4, 1.2f, 0}, {1, 1, 1}, 400).getComponent<Rigidbody>()->setVelocity({12, 0, 0});
         },
         false, [](TruckFixture& f, Vec3 at) { EXPECT_GT(f.truck->position().x, at.x + 0.02f) << "the blow moves it"; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TruckFixture f;
        f.ground();
        f.makeTruck({0, 0, 0});
        f.steps(3 * kSecond);
        ASSERT_TRUE(f.vc->resting());
        const Vec3 at = f.truck->position();
        f.steps(kSecond);
        // Compared exactly, with no tolerance: a resting truck must not drift even by rounding.
        EXPECT_EQ(f.truck->position(), at) << "at rest, it stays exactly where it stood";
        c.wake(f);
        float lowest = at.y, highest = at.y;
        bool woke = false;
        for (int i = 0; i < 10; ++i) {
            f.steps(1);
            // Remembers any waking within the ten steps, since the blow from the crate comes later
            // than the other causes.
            woke = woke || !f.vc->resting();
            // Height is watched for the first 0.12 s only, where a drop or jump from waking would
            // show; later movement from driving off is not held to it.
            if (i < 4) {
                lowest = std::min(lowest, f.truck->position().y);
                highest = std::max(highest, f.truck->position().y);
            }
        }
        EXPECT_TRUE(woke);
        if (c.staysLevel) {
            EXPECT_GT(lowest, at.y - 0.002f) << "no drop as it wakes";
            EXPECT_LT(highest, at.y + 0.002f) << "no jump as it wakes";
        }
        f.steps(kSecond);
        c.check(f, at);
        EXPECT_EQ(f.vc->wheelsOnGround(), 4);
    }
}

// Runs a fixed script of five commands, 330 steps in all, in a fresh world and returns the raw
// bytes of the final poses. The crate stands near the truck's path, and a front wheel is included
// so that steering and suspension count as well as the body.
std::vector<unsigned char> driveSequence() {
    TruckFixture f;
    f.ground();
    f.bodyBox("crate", {1, 0.5f, 25}, {1, 1, 1}, 50);
    f.makeTruck({0, 0, 0});
    const DriveCommand script[] = {{1, 0, 0, 0}, {1, 0, 0.7f, 0}, {0.4f, 0, -1, 0}, {0, 1, 0, 0}, {0, 0, 0.3f, 1}};
    for (const DriveCommand& c : script) f.drive(c, 2 * kSecond);
    std::vector<unsigned char> out;
    for (GameObject* o : {f.truck, f.truck->findChild("FL"), f.world().find("crate")}) {
        const Vec3 p = o->position();
        const Quat q = o->rotation();
        // Bytes are stricter than comparing floats: even 0.0 and -0.0 differ, so the smallest
        // divergence between runs shows.
        out.insert(out.end(), reinterpret_cast<const unsigned char*>(&p), reinterpret_cast<const unsigned char*>(&p + 1));
        out.insert(out.end(), reinterpret_cast<const unsigned char*>(&q), reinterpret_cast<const unsigned char*>(&q + 1));
    }
    return out;
}

// Both runs share one process, so state left behind by the first world would show up in the
// second.
TEST(Vehicle, TheSameDrivingGivesBitIdenticalPoses) { EXPECT_EQ(driveSequence(), driveSequence()); }

}  // namespace

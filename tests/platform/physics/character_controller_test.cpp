/*
 * Drives a character through held commands and checks its position, heading and state flags after
 * a known number of steps. A command stays in force until it is replaced, so a test that wants a
 * single jump clears it after one step.
 */
#include <gtest/gtest.h>

#include "physics_fixture.hpp"
#include "platform/physics/character_controller.hpp"

using namespace rw;
using namespace rw::test;

namespace {

// The fixture is the base class, so its world exists by the time the initialiser creates the man
// in it. The five steps let him settle from y 1.0 onto his feet before a test begins.
struct CharacterScene : PhysicsFixture {
    GameObject& man;
    CharacterController* ctl;
    CharacterScene() : man(world().create("CapsuleMan")) {
        ground();
        man.setPosition({0, 1.0f, 0});
        ctl = man.addComponent<CharacterController>();
        steps(5);
    }
};

TEST(CharacterController, WalksRunsAndTurnsOnTheGround) {
    CharacterScene s;
    EXPECT_TRUE(s.ctl->grounded());
    EXPECT_NEAR(s.man.position().y, 0.92f, 0.03f) << "feet on the ground";
    s.ctl->setCommand({1, 0, false, false});
    s.steps(33);  // about a second
    EXPECT_NEAR(s.man.position().z, 1.5f, 0.1f);
    EXPECT_TRUE(s.ctl->walking());
    EXPECT_FALSE(s.ctl->running());
    EXPECT_NEAR(s.ctl->speed(), 1.5f, 0.05f);
    s.ctl->setCommand({1, 0, true, false});
    s.steps(33);
    EXPECT_NEAR(s.man.position().z, 1.5f + 4.f, 0.2f);
    EXPECT_TRUE(s.ctl->running());
    s.ctl->setCommand({0, 1, false, false});
    s.steps(25);  // 0.75 s at 120 degrees a second: a quarter turn to the right
    EXPECT_NEAR(s.man.forward().x, 1.f, 0.01f);
    EXPECT_FALSE(s.ctl->walking());
    EXPECT_EQ(s.ctl->speed(), 0.f);
}

TEST(CharacterController, StopsAtAWallAndSlidesAlongIt) {
    CharacterScene s;
    s.box("Wall", {0, 1, 3}, {20, 2, 1});  // near face at z 2.5
    s.man.setEulerAngles({0, 20, 0});      // walking into it at a slant
    s.ctl->setCommand({1, 0, true, false});
    s.steps(60);
    EXPECT_LT(s.man.position().z, 2.5f - 0.38f) << "the capsule stays out of the wall";
    // At 20 degrees he would reach the wall at x of about 0.8; getting past 1 takes sliding.
    EXPECT_GT(s.man.position().x, 1.f) << "and slides along it";
    EXPECT_TRUE(s.ctl->grounded());
}

TEST(CharacterController, JumpsOnlyFromTheGround) {
    CharacterScene s;
    s.ctl->setCommand({0, 0, false, true});
    s.steps(1);
    s.ctl->setCommand({});
    EXPECT_FALSE(s.ctl->grounded());
    s.steps(8);
    const float high = s.man.position().y;
    EXPECT_GT(high, 1.9f);
    s.ctl->setCommand({0, 0, false, true});  // pressed again in the air: nothing
    s.steps(1);
    // Taking off at 5 m/s, 0.24 s of gravity leaves about 2.6 m/s. A second jump would put the
    // speed back near 5.
    EXPECT_LT(s.ctl->verticalSpeed(), 5.f - 9.81f * 0.24f);
    s.ctl->setCommand({});
    s.steps(40);
    EXPECT_TRUE(s.ctl->grounded());
    EXPECT_NEAR(s.man.position().y, 0.92f, 0.03f) << "lands on its feet";
}

TEST(CharacterController, TriggerZonesSeeIt) {
    CharacterScene s;
    GameObject& zone = s.box("Collider3", {0, 1, 4}, {2, 2, 2}, true);
    zone.addComponent<ContactLog>();
    s.ctl->setCommand({1, 0, true, false});
    // Running at 4 m/s for 0.9 s brings him to about z 3.6, inside the zone that begins at z 3.
    s.steps(30);
    const auto lines = takeContacts();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], "Collider3:trigger-enter:CapsuleMan:Untagged");
}

}  // namespace

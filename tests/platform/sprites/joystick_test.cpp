/*
 * Drives an on-screen stick with simulated fingers and checks its axis, its held state, its two
 * quads and its settings check. A press on the round base grabs the stick, later frames with the
 * same pointer id move it, and the release puts the axis back to zero.
 */
#include <gtest/gtest.h>

#include "platform/sprites/joystick.hpp"
#include "platform/sprites/sprite_camera.hpp"
#include "screen_fixture.hpp"

namespace rw::test {
namespace {

// 100 pixels per unit; a stick of radius 1 at the centre reaches 100 pixels around (640, 360).
struct StickScene : ScreenFixture {
    Joystick* stick = nullptr;
    StickScene() {
        object("Cam").addComponent<SpriteCamera>()->orthoSize = 3.6f;
        stick = object("joystickLeft").addComponent<Joystick>();
        stick->radius = 1;
        stick->deadZone = 0.2f;
        frame();
    }
};

TEST(Joystick, AxisFollowsTheFingerWithDeadZone) {
    struct Case {
        const char* name;
        Vec2 finger;
        Vec2 axis;
    };
    // Offsets are divided by the 100 pixel reach, cut off at length 1, and rescaled so that the
    // axis starts from 0 at the rim of the dead zone: 50 pixels give (0.5 - 0.2) / (1 - 0.2) =
    // 0.375. The point (655, 350) is only 0.18 out, so it reads as zero.
    const std::vector<Case> cases = {
        {"centre", {640, 360}, {0, 0}},
        {"inside the dead zone", {655, 350}, {0, 0}},
        {"half right", {690, 360}, {0.375f, 0}},
        {"full up (screen y down)", {640, 260}, {0, 1}},
        {"full down", {640, 460}, {0, -1}},
        {"beyond the reach clamps", {940, 360}, {1, 0}},
        {"diagonal keeps its direction", {740, 260}, {0.7071f, 0.7071f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StickScene s;
        s.frame(ScreenFixture::pointer({640, 360}, true, false));
        s.frame(ScreenFixture::pointer(c.finger, false, false));
        EXPECT_NEAR(s.stick->axis().x, c.axis.x, 1e-3f);
        EXPECT_NEAR(s.stick->axis().y, c.axis.y, 1e-3f);
        s.frame(ScreenFixture::pointer(c.finger, false, true));
        EXPECT_EQ(s.stick->axis(), Vec2(0));
        EXPECT_FALSE(s.stick->held());
    }
}

TEST(Joystick, OnlyARoundBaseTakesThePressAndItDraws) {
    StickScene s;
    // The press is about 134 pixels from the centre. Sliding onto the base afterwards must not
    // grab the stick, because only a press can.
    s.frame(ScreenFixture::pointer({545, 265}, true, false));  // inside the square, outside the circle
    s.frame(ScreenFixture::pointer({600, 360}, false, false));
    EXPECT_FALSE(s.stick->held());
    EXPECT_EQ(s.stick->axis(), Vec2(0));
    // Base and knob, the knob moved with the finger.
    s.frame(ScreenFixture::pointer({640, 360}, true, false));
    s.frame(ScreenFixture::pointer({740, 360}, false, false));
    const auto q = s.quads(screen_layers::sprites);
    ASSERT_EQ(q.size(), 2u);
    EXPECT_EQ(q[0].min, Vec2(540, 260));
    EXPECT_EQ(q[0].max, Vec2(740, 460));
    EXPECT_NEAR((q[1].min.x + q[1].max.x) * 0.5f, 740, 0.01f);
}

TEST(Joystick, SceneCheckRejectsImpossibleSettings) {
    StickScene s;
    s.stick->radius = 0;
    // The upper bound is excluded: at 1 the rescaling would divide by 1 - 1 = 0.
    s.stick->deadZone = 1;
    ContractReport r;
    s.stick->type().contract.custom(*s.stick, r);
    EXPECT_EQ(r.breaches(), (std::vector<std::string>{"radius must be above 0, not 0", "deadZone must be in 0..1, not 1"}));
}

}  // namespace
}  // namespace rw::test

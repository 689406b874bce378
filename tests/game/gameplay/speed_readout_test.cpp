// The speed figure under the pedals follows the vehicle the player drives, and reads 0 with none.
#include <cmath>
#include <string>

#include "game/gameplay/camera_rig.hpp"
#include "platform/input/input_state.hpp"
#include "platform/sprites/sprite_label.hpp"
#include "platform/vehicle/chase_camera.hpp"
#include "platform/vehicle/vehicle_controller.hpp"
#include "play_scene_fixture.hpp"

namespace {

using playtest::PlayScene;

std::string shown(PlayScene& s) { return s.object("BusSpeed").getComponent<rw::SpriteLabel>()->text; }

TEST(SpeedReadout, ShowsTheDrivenVehiclesSpeedInWholeKilometresPerHour) {
    rw::InputState input;
    // Declared before the scene because the engine is handed its address; locals are destroyed in
    // reverse order, so the input outlives the scene.
    PlayScene s({1, 1, 1, false, [&input](PlayScene& p) { p.engine.provide(&input); }});
    playtest::startPlaying(s);
    EXPECT_EQ(shown(s), "0 km/h");

    input.setKey("W", true);
    s.seconds(3);
    const auto* vehicle = CameraRig::followed(s.engine.world())->getComponent<rw::VehicleController>();
    // Without this floor a vehicle that never moved would pass the next check with 0 on both
    // sides.
    ASSERT_GT(vehicle->speedKmh(), 5.f) << "the throttle should have got the truck moving";
    // Rounded to nearest, not cut off: 12.6 reads 13.
    EXPECT_EQ(shown(s), std::to_string(int(std::lround(vehicle->speedKmh()))) + " km/h");

    // Having no driven vehicle means the camera has no target; the vehicle itself stays in the
    // scene.
    s.object("RCCMainCamera").getComponent<rw::ChaseCamera>()->setTarget(nullptr);
    s.frames(1);
    EXPECT_EQ(shown(s), "0 km/h");
}

}  // namespace

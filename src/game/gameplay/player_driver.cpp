/*
 * Drives the vehicle the camera follows. Each frame update() finds that vehicle, releases the
 * previous one if it changed, merges the key bindings with the held HUD buttons into one command,
 * and sends it to the vehicle's controller. m_driven carries the last vehicle from frame to frame.
 */
#include "game/gameplay/player_driver.hpp"

#include <algorithm>

#include "game/gameplay/camera_rig.hpp"
#include "game/gameplay/game_controller.hpp"
#include "platform/core/engine.hpp"
#include "platform/input/input_state.hpp"
#include "platform/sprites/sprite_button.hpp"
#include "platform/vehicle/vehicle_controller.hpp"

namespace {
/// 1 while the HUD button is held down by a finger.
float held(const rw::World& world, rw::ObjectRef ref) {
    const rw::GameObject* o = world.get(ref);
    const auto* button = o ? o->getComponent<rw::SpriteButton>() : nullptr;
    return button && button->held() ? 1.f : 0.f;
}
}  // namespace

void PlayerDriver::describe(rw::TypeBuilder<PlayerDriver>& t) {
    t.needsObject(CameraRig::kChaseCameraObject);
    t.needsComponentOn(CameraRig::kChaseCameraObject, "ChaseCamera");
}

void PlayerDriver::update() {
    rw::World& w = world();
    rw::GameObject* vehicle = CameraRig::followed(w);
    if (vehicle == nullptr || vehicle->ref() != m_driven) {
        // The vehicle left behind gets an empty command, since this component sends it no more and
        // its last throttle or steering would otherwise stand.
        if (rw::GameObject* before = w.get(m_driven))
            if (auto* v = before->getComponent<rw::VehicleController>()) v->setCommand({});
        m_driven = vehicle ? vehicle->ref() : rw::ObjectRef{};
    }
    auto* controller = vehicle ? vehicle->getComponent<rw::VehicleController>() : nullptr;
    if (!controller) return;

    rw::DriveCommand command;
    if (const rw::InputState* input = engine().service<rw::InputState>()) {
        command.throttle = m_bindings.value(*input, "throttle");
        command.brake = m_bindings.value(*input, "brake");
        command.steer = m_bindings.value(*input, "steerRight") - m_bindings.value(*input, "steerLeft");
        command.handbrake = m_bindings.value(*input, "handbrake");
    }
    if (const GameController* hud = GameController::instance.get()) {
        // The larger value wins, so a trigger at 0.4 with the pedal held gives 1, not 1.4.
        command.throttle = std::max(command.throttle, held(w, hud->speed));
        command.brake = std::max(command.brake, held(w, hud->brake));
        command.steer += held(w, hud->right) - held(w, hud->left);
    }
    // Steering is summed, so opposite inputs cancel, but a right key and the right button together
    // make 2, which is cut to 1.
    command.steer = std::clamp(command.steer, -1.f, 1.f);
    controller->setCommand(command);
}

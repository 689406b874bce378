/*
 * Finds the camera or controller component on an object and switches it or gives it a new target,
 * keeping no state of its own. A null object is passed over without a message here, while an
 * object that lacks the component is logged under the caller's name in `who`. The overload of
 * follow that takes a name looks the object up and hands it to the one that takes a pointer.
 */
#include "game/gameplay/camera_rig.hpp"

#include "game/gameplay/scene_lookup.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/log.hpp"
#include "platform/core/world.hpp"
#include "platform/render/camera.hpp"
#include "platform/sprites/sprite_camera.hpp"
#include "platform/ui/ui_camera.hpp"
#include "platform/vehicle/chase_camera.hpp"
#include "platform/vehicle/vehicle_controller.hpp"

void CameraRig::setCameraEnabled(rw::GameObject* object, bool enabled, std::string_view who) {
    if (!object) return;
    // Tried in this order, and the first kind found is the one switched; an object carrying two
    // kinds keeps the second as it was.
    rw::Component* camera = object->getComponent<rw::UiCamera>();
    if (!camera) camera = object->getComponent<rw::Camera>();
    if (!camera) camera = object->getComponent<rw::SpriteCamera>();
    if (camera)
        camera->setEnabled(enabled);
    else
        rw::log::error("{}: '{}' has no camera component", who, object->name());
}

void CameraRig::follow(rw::World& world, rw::GameObject* target, std::string_view who) {
    if (!target) return;
    rw::GameObject* rig = SceneLookup::find(world, kChaseCameraObject, who);
    if (!rig) return;
    if (auto* chase = rig->getComponent<rw::ChaseCamera>())
        chase->setTarget(target);
    else
        rw::log::error("{}: '{}' has no ChaseCamera component", who, kChaseCameraObject);
}

void CameraRig::follow(rw::World& world, std::string_view targetName, std::string_view who) {
    // A name that is not found arrives as null, which leaves the chase camera on its present
    // target.
    follow(world, SceneLookup::find(world, targetName, who), who);
}

rw::GameObject* CameraRig::followed(const rw::World& world) {
    // A plain query: no chase camera gives null, with no error logged here.
    const rw::GameObject* rig = world.find(kChaseCameraObject);
    const auto* chase = rig ? rig->getComponent<rw::ChaseCamera>() : nullptr;
    return chase ? chase->targetObject() : nullptr;
}

void CameraRig::setVehicleControllerEnabled(rw::GameObject* vehicle, bool enabled, std::string_view who) {
    if (!vehicle) return;
    if (auto* controller = vehicle->getComponent<rw::VehicleController>())
        controller->setEnabled(enabled);
    else
        rw::log::error("{}: '{}' has no VehicleController component", who, vehicle->name());
}

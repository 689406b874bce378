#include "game/gameplay/camera_rig.hpp"

#include "game/gameplay/scene_lookup.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/log.hpp"
#include "platform/core/world.hpp"
#include "platform/render/camera.hpp"
#include "platform/sprites/sprite_camera.hpp"
#include "platform/ui/ui_camera.hpp"

namespace {
// The vehicle module's component types, reached by type name and field until the play scene builds on that
// module directly (then these become typed calls).
constexpr const char* kChaseCameraType = "ChaseCamera";
constexpr const char* kVehicleControllerType = "VehicleController";
}  // namespace

void CameraRig::setCameraEnabled(rw::GameObject* object, bool enabled, std::string_view who) {
    if (!object) return;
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
    rw::Component* chase = SceneLookup::component(*rig, kChaseCameraType, who);
    if (!chase) return;
    const rw::FieldDesc* field = chase->type().field("target");
    if (!field || field->kind != rw::FieldKind::Object) {
        rw::log::error("{}: {} has no object field 'target'", who, kChaseCameraType);
        return;
    }
    field->set(*chase, target->ref());
}

void CameraRig::follow(rw::World& world, std::string_view targetName, std::string_view who) {
    follow(world, SceneLookup::find(world, targetName, who), who);
}

rw::GameObject* CameraRig::followed(const rw::World& world) {
    const rw::GameObject* rig = world.find(kChaseCameraObject);
    const rw::Component* chase = rig ? rig->getComponent(kChaseCameraType) : nullptr;
    const rw::FieldDesc* field = chase ? chase->type().field("target") : nullptr;
    if (!field || field->kind != rw::FieldKind::Object) return nullptr;
    return world.get(std::get<rw::ObjectRef>(field->get(*chase)));
}

void CameraRig::setVehicleControllerEnabled(rw::GameObject* vehicle, bool enabled, std::string_view who) {
    SceneLookup::setComponentEnabled(vehicle, kVehicleControllerType, enabled, who);
}

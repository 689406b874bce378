#pragma once
// The play scene's cameras and the vehicle controls the gameplay controller switches: camera components
// (3D, HUD or UI), the chase camera "RCCMainCamera" and its target, and a vehicle's physics controller.
#include <string_view>

namespace rw {
class GameObject;
class World;
}  // namespace rw

class CameraRig {
public:
    static constexpr const char* kChaseCameraObject = "RCCMainCamera";

    /// Switches the camera component of the object, whichever kind it carries.
    static void setCameraEnabled(rw::GameObject* object, bool enabled, std::string_view who);
    /// Makes the chase camera follow `target` from now on.
    static void follow(rw::World& world, rw::GameObject* target, std::string_view who);
    /// The same for the active object of that name.
    static void follow(rw::World& world, std::string_view targetName, std::string_view who);
    /// The object the chase camera follows: the vehicle the player drives now; null when there is none.
    static rw::GameObject* followed(const rw::World& world);
    static void setVehicleControllerEnabled(rw::GameObject* vehicle, bool enabled, std::string_view who);
};

#pragma once
#include "platform/core/component.hpp"
#include "platform/core/math.hpp"

namespace rw {

/// Turns its object around a target point: drag with the mouse (or a finger) to orbit, scroll to zoom;
/// with no input it drifts round at `autoRotate` degrees per second. Reads the InputState service.
class OrbitCamera : public Component {
    RW_COMPONENT(OrbitCamera)
public:
    Vec3 target{0};
    float distance = 20;
    float yaw = 30;    ///< degrees about the vertical, 0 = behind the target looking along +z
    float pitch = 20;  ///< degrees above the horizon
    float minDistance = 3, maxDistance = 120;
    float autoRotate = 0;
    float sensitivity = 0.3f;  ///< degrees per pixel dragged

    static void describe(TypeBuilder<OrbitCamera>& t);
    void lateUpdate() override;
    /// Places the object from target, distance, yaw and pitch.
    void place();
};

/// The rotation whose forward (+z) is `forward` and whose up is as close to `up` as it can be.
Quat lookRotation(Vec3 forward, Vec3 up = Vec3(0, 1, 0));

}  // namespace rw

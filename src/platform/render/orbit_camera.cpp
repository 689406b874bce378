/*
 * Keeps an object on a sphere around a target and turned towards it. Input or idle drift changes
 * yaw, pitch and distance late in the frame, then place() clamps them and writes the object's
 * position and rotation. Code that sets the fields directly sees the effect at the next place().
 */
#include "platform/render/orbit_camera.hpp"

#include <algorithm>
#include <cmath>

#include "platform/core/engine.hpp"
#include "platform/input/input_state.hpp"

namespace rw {

// The axes become the columns of a rotation matrix. A near-zero forward has no direction and gives
// the identity.
Quat lookRotation(Vec3 forward, Vec3 up) {
    if (glm::length(forward) < 1e-6f) return Quat(1, 0, 0, 0);
    const Vec3 z = glm::normalize(forward);
    Vec3 x = glm::cross(up, z);
    if (glm::length(x) < 1e-6f) x = glm::cross(Vec3(0, 0, 1), z);  // looking straight up or down
    x = glm::normalize(x);
    const Vec3 y = glm::cross(z, x);
    return glm::normalize(glm::quat_cast(glm::mat3(x, y, z)));
}

void OrbitCamera::describe(TypeBuilder<OrbitCamera>& t) {
    t.field("target", &OrbitCamera::target);
    t.field("distance", &OrbitCamera::distance);
    t.field("yaw", &OrbitCamera::yaw);
    t.field("pitch", &OrbitCamera::pitch);
    t.field("minDistance", &OrbitCamera::minDistance);
    t.field("maxDistance", &OrbitCamera::maxDistance);
    t.field("autoRotate", &OrbitCamera::autoRotate);
    t.field("sensitivity", &OrbitCamera::sensitivity);
}

// A pointer held still counts as a drag and stops the drift, which runs on unscaled time. Zoom is
// multiplicative: two wheel steps give 0.9 * 0.9 = 0.81 of the distance.
void OrbitCamera::lateUpdate() {
    bool dragged = false;
    if (const InputState* in = engine().service<InputState>()) {
        for (const Pointer& p : in->pointers()) {
            if (!p.down) continue;
            yaw += p.delta.x * sensitivity;
            pitch += p.delta.y * sensitivity;
            dragged = true;
            break;  // the first finger orbits
        }
        distance *= std::pow(0.9f, in->wheel());
    }
    if (!dragged) yaw += autoRotate * engine().time().unscaledDeltaTime;
    place();
}

void OrbitCamera::place() {
    pitch = std::clamp(pitch, -10.f, 85.f);
    distance = std::clamp(distance, minDistance, maxDistance);
    const float y = glm::radians(yaw), p = glm::radians(pitch);
    const Vec3 toCamera(-std::sin(y) * std::cos(p), std::sin(p), -std::cos(y) * std::cos(p));
    GameObject& o = gameObject();
    o.setPosition(target + toCamera * distance);
    o.setRotation(lookRotation(-toCamera));
}

}  // namespace rw

#pragma once
// The engine's maths vocabulary: GLM types under short names.
#define GLM_FORCE_RADIANS
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtx/quaternion.hpp>

namespace rw {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

/// RGBA, each channel in 0..1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    bool operator==(const Color&) const = default;
};

/// Rotation from Euler angles in degrees, applied Z, then X, then Y (the usual game-engine order).
Quat quatFromEulerDegrees(Vec3 degrees);
/// The inverse of quatFromEulerDegrees, each angle in [0, 360).
Vec3 eulerDegreesFromQuat(Quat q);

}  // namespace rw

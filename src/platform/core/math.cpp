/*
 * Converts between Euler degrees and quaternions, reading the angles back from the entries of the
 * matrix Ry * Rx * Rz.
 */
#include "platform/core/math.hpp"

#include <cmath>

namespace rw {

Quat quatFromEulerDegrees(Vec3 d) {
    const Vec3 r = glm::radians(d);
    const Quat qx = glm::angleAxis(r.x, Vec3(1, 0, 0));
    const Quat qy = glm::angleAxis(r.y, Vec3(0, 1, 0));
    const Quat qz = glm::angleAxis(r.z, Vec3(0, 0, 1));
    return qy * qx * qz;
}

Vec3 eulerDegreesFromQuat(Quat q) {
    // Decompose R = Ry * Rx * Rz.
    const Mat4 m = glm::mat4_cast(glm::normalize(q));
    const float sx = -m[2][1];
    float x, y, z;
    if (std::fabs(sx) < 0.9999f) {
        x = std::asin(sx);
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {  // gimbal lock: fold the roll into the yaw
        // Yaw and roll turn about the same axis here, so only their combination survives: (90, 50,
        // 20) comes back as about (90, 30, 0).
        x = sx > 0 ? glm::half_pi<float>() : -glm::half_pi<float>();
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0;
    }
    Vec3 deg = glm::degrees(Vec3(x, y, z));
    for (int i = 0; i < 3; ++i) {
        deg[i] = std::fmod(deg[i], 360.f);
        if (deg[i] < 0) deg[i] += 360.f;
        // A tiny negative angle wraps to just under 360; this snaps it to 0.
        if (deg[i] >= 359.9995f) deg[i] = 0;
    }
    return deg;
}

}  // namespace rw

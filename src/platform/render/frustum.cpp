/*
 * Takes the clip planes out of a view-projection matrix and tests spheres against them;
 * boundingSphere makes such a sphere from a model's box.
 */
#include "platform/render/frustum.hpp"

#include <algorithm>

namespace rw {

Frustum::Frustum(const Mat4& m) {
    // rows of the matrix (GLM stores columns)
    const Vec4 r0(m[0][0], m[1][0], m[2][0], m[3][0]), r1(m[0][1], m[1][1], m[2][1], m[3][1]);
    const Vec4 r2(m[0][2], m[1][2], m[2][2], m[3][2]), r3(m[0][3], m[1][3], m[2][3], m[3][3]);
    // r3 gives clip w and r0 gives x, so x >= -w becomes (r3 + r0) . p >= 0.
    m_planes = {r3 + r0, r3 - r0, r3 + r1, r3 - r1, r3 + r2, r3 - r2};
    for (Vec4& p : m_planes) {
        const float len = glm::length(Vec3(p));
        // Dividing w as well turns the plane test into a distance comparable with a radius.
        if (len > 0) p /= len;
    }
}

bool Frustum::sees(Vec3 c, float r) const {
    for (const Vec4& p : m_planes)
        if (glm::dot(Vec3(p), c) + p.w < -r) return false;
    return true;
}

void boundingSphere(const Mat4& model, Vec3 boxMin, Vec3 boxMax, Vec3& centre, float& radius) {
    centre = Vec3(model * Vec4((boxMin + boxMax) * 0.5f, 1));
    // The largest axis scale keeps the sphere around the box when scaling is uneven.
    const float scale = std::max({glm::length(Vec3(model[0])), glm::length(Vec3(model[1])), glm::length(Vec3(model[2]))});
    radius = glm::length(boxMax - boxMin) * 0.5f * scale;
}

}  // namespace rw

#pragma once
// The six planes of a view-projection, for dropping what a camera (or the shadow map) cannot see.
#include <array>

#include "platform/core/math.hpp"

namespace rw {

class Frustum {
public:
    /// The planes of clip space -w <= x, y, z <= w, in world space.
    explicit Frustum(const Mat4& viewProj);
    /// False only when the sphere lies wholly outside one of the planes.
    bool sees(Vec3 centre, float radius) const;

private:
    std::array<Vec4, 6> m_planes;  ///< xyz inward normal, w offset
};

/// The world-space bounding sphere of a box in model space under `model` (scale included).
void boundingSphere(const Mat4& model, Vec3 boxMin, Vec3 boxMax, Vec3& centre, float& radius);

}  // namespace rw

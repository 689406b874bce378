#pragma once
#include <cstdint>
#include <vector>

#include "platform/core/math.hpp"

namespace rw {

/// Triangles for a MeshCollider, in the collider object's own space: three indices per triangle.
struct TriangleMesh {
    std::vector<Vec3> vertices;
    std::vector<uint32_t> indices;
};

}  // namespace rw

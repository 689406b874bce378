#pragma once
#include <memory>
#include <vector>

#include "platform/core/math.hpp"
#include "platform/physics/triangle_mesh.hpp"

namespace rw {

enum class Axis { X, Y, Z };

enum class ShapeKind { Box, Sphere, Capsule, Cylinder, Mesh, Heightfield };

/// A height grid: `columns` samples along x, `rows` along z, row after row; heights in metres.
struct HeightfieldData {
    int columns = 0;
    int rows = 0;
    float width = 0;  ///< x extent
    float depth = 0;  ///< z extent
    std::vector<float> heights;
};

/// What a collider asks the world to build, before the object's scale is applied.
struct ShapeDesc {
    ShapeKind kind = ShapeKind::Box;
    Vec3 halfExtents{0.5f};  ///< Box
    float radius = 0.5f;     ///< Sphere, Capsule, Cylinder
    float height = 2;        ///< Capsule (caps included), Cylinder
    int axis = 1;            ///< Capsule, Cylinder: 0 x, 1 y, 2 z
    bool convex = false;     ///< Mesh: wrap the points in their convex hull
    std::shared_ptr<const TriangleMesh> mesh;
    std::shared_ptr<const HeightfieldData> terrain;
};

}  // namespace rw

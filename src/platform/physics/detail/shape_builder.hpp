#pragma once
#include <btBulletDynamicsCommon.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/result.hpp"
#include "platform/physics/shape_desc.hpp"

namespace rw::detail {

/// A Bullet shape with the storage it points into.
struct BuiltShape {
    std::unique_ptr<btCollisionShape> shape;
    btTransform offset = btTransform::getIdentity();  ///< placement inside the collider's frame, scaled
    std::vector<int> indices;
    std::vector<btScalar> vertices;
    std::unique_ptr<btTriangleIndexVertexArray> meshInterface;
    std::shared_ptr<const HeightfieldData> terrain;
};

/// Builds the shape a collider describes at the given (absolute) scale. `onBody`: the shape will move with
/// a body, so a triangle mesh becomes its convex hull and terrain is refused. Bad input fails with a phrase
/// saying why (the caller names the object).
Result<std::unique_ptr<BuiltShape>> buildShape(const ShapeDesc& desc, Vec3 scale, bool onBody);

}  // namespace rw::detail

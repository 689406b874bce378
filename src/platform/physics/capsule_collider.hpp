#pragma once
#include "platform/physics/collider.hpp"

namespace rw {

/// A capsule along `direction`; `height` is the full length, both caps included.
class CapsuleCollider : public Collider {
    RW_COMPONENT(CapsuleCollider)
public:
    static void describe(TypeBuilder<CapsuleCollider>& t);
    float radius = 0.5f;
    float height = 2;
    Axis direction = Axis::Y;
    ShapeDesc shapeDesc() const override;
};

}  // namespace rw

#pragma once
#include "platform/physics/collider.hpp"

namespace rw {

/// A cylinder along `direction` (a drum, a pipe, a post).
class CylinderCollider : public Collider {
    RW_COMPONENT(CylinderCollider)
public:
    static void describe(TypeBuilder<CylinderCollider>& t);
    float radius = 0.5f;
    float height = 2;
    Axis direction = Axis::Y;
    ShapeDesc shapeDesc() const override;
};

}  // namespace rw

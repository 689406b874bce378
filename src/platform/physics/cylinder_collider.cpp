/*
 * Hands the cylinder's fields over unscaled, with direction as the enum's integer value; height is
 * passed on whole, not halved as a box's edges are.
 */
#include "platform/physics/cylinder_collider.hpp"

namespace rw {

void CylinderCollider::describe(TypeBuilder<CylinderCollider>& t) {
    describeCommon(t);
    t.field("radius", &CylinderCollider::radius);
    t.field("height", &CylinderCollider::height);
    t.enumField("direction", &CylinderCollider::direction, {"X", "Y", "Z"});
}

ShapeDesc CylinderCollider::shapeDesc() const {
    ShapeDesc d;
    d.kind = ShapeKind::Cylinder;
    d.radius = radius;
    d.height = height;
    d.axis = int(direction);
    return d;
}

}  // namespace rw

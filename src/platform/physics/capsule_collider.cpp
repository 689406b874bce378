/*
 * Hands the capsule's fields over unscaled: height stays the full length with both caps, and
 * direction becomes the enum's integer value as the axis.
 */
#include "platform/physics/capsule_collider.hpp"

namespace rw {

void CapsuleCollider::describe(TypeBuilder<CapsuleCollider>& t) {
    describeCommon(t);
    t.field("radius", &CapsuleCollider::radius);
    t.field("height", &CapsuleCollider::height);
    t.enumField("direction", &CapsuleCollider::direction, {"X", "Y", "Z"});
}

ShapeDesc CapsuleCollider::shapeDesc() const {
    ShapeDesc d;
    d.kind = ShapeKind::Capsule;
    d.radius = radius;
    d.height = height;
    d.axis = int(direction);
    return d;
}

}  // namespace rw

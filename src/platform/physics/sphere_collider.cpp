/*
 * Describes a sphere by its unscaled radius; the object's scale is applied when the shape is
 * built.
 */
#include "platform/physics/sphere_collider.hpp"

namespace rw {

void SphereCollider::describe(TypeBuilder<SphereCollider>& t) {
    describeCommon(t);
    t.field("radius", &SphereCollider::radius);
}

ShapeDesc SphereCollider::shapeDesc() const {
    ShapeDesc d;
    d.kind = ShapeKind::Sphere;
    d.radius = radius;
    return d;
}

}  // namespace rw

/*
 * Describes the box by half extents, so an edge length of 1 in size becomes 0.5 in the ShapeDesc.
 */
#include "platform/physics/box_collider.hpp"

namespace rw {

void BoxCollider::describe(TypeBuilder<BoxCollider>& t) {
    describeCommon(t);
    t.field("size", &BoxCollider::size);
}

ShapeDesc BoxCollider::shapeDesc() const {
    ShapeDesc d;
    d.kind = ShapeKind::Box;
    d.halfExtents = size * 0.5f;
    return d;
}

}  // namespace rw

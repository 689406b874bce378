/*
 * A collider shaped as a sphere, one unit across by default before the object's scale.
 */
#pragma once
#include "platform/physics/collider.hpp"

namespace rw {

class SphereCollider : public Collider {
    RW_COMPONENT(SphereCollider)
public:
    static void describe(TypeBuilder<SphereCollider>& t);
    float radius = 0.5f;
    ShapeDesc shapeDesc() const override;
};

}  // namespace rw

#pragma once
#include "platform/physics/collider.hpp"

namespace rw {

/// A box of `size` (full edge lengths) around the object's origin plus `center`.
class BoxCollider : public Collider {
    RW_COMPONENT(BoxCollider)
public:
    static void describe(TypeBuilder<BoxCollider>& t);
    Vec3 size{1};
    ShapeDesc shapeDesc() const override;
};

}  // namespace rw

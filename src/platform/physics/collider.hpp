#pragma once
#include "platform/core/component.hpp"
#include "platform/physics/shape_desc.hpp"

namespace rw {

namespace detail {
struct ColliderRecord;
class PhysicsScene;
}  // namespace detail

/// A collision shape on its object. Below a Rigidbody (on the same object or an ancestor) it becomes part of
/// that body; otherwise it is static. A trigger reports overlaps and stops nothing.
///
/// The fields are read when the collider enters the world (on enable, at the next physics step); after a
/// change at run time call rebuild(). Disabling the component or deactivating its object takes it out of the
/// world, and every contact it had ends with an exit.
class Collider : public Component {
public:
    bool isTrigger = false;
    Vec3 center{0};  ///< offset of the shape from the object's origin, in the object's space

    /// Takes the collider out of the world and builds it again from its fields at the next step.
    void rebuild();
    /// The shape as the fields describe it, before the object's scale.
    virtual ShapeDesc shapeDesc() const = 0;

    void onEnable() override;
    void onDisable() override;

protected:
    template <class T>
    static void describeCommon(TypeBuilder<T>& t) {
        t.template field<bool>("isTrigger", &T::isTrigger);
        t.template field<Vec3>("center", &T::center);
    }

private:
    friend class detail::PhysicsScene;
    detail::ColliderRecord* m_record = nullptr;
};

}  // namespace rw

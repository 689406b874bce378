#pragma once
#include "platform/core/component.hpp"
#include "platform/core/math.hpp"

namespace rw {

namespace detail {
struct BodyRecord;
class PhysicsScene;
}  // namespace detail

/// Puts its object under physics, together with every collider below it that has no nearer Rigidbody.
/// Dynamic: moved by gravity, forces and contacts, and its object follows after each step. Kinematic
/// ("frozen"): moved only through its object's transform, and it still meets triggers.
/// Moving the object's transform moves the body either way (a teleport: velocity is kept).
///
/// The fields are read when the body enters the world (on enable, at the next physics step); at run time
/// use the setters, which apply at once.
class Rigidbody : public Component {
    RW_COMPONENT(Rigidbody)
public:
    static void describe(TypeBuilder<Rigidbody>& t);

    float mass = 1;             ///< kilograms
    float drag = 0;             ///< the speed falls by a factor e^-drag each second
    float angularDrag = 0.05f;  ///< the same for the spin
    bool useGravity = true;
    bool isKinematic = false;
    bool freezeRotation = false;  ///< contacts never turn it (upright characters, crates on rails)
    Vec3 centerOfMass{0};         ///< in the object's space; a low one keeps tall vehicles on their wheels

    /// Freeze (true) or release (false). Either way the body keeps its object's current pose, and a
    /// released body starts from rest, so it never jumps.
    void setKinematic(bool kinematic);
    bool kinematic() const { return isKinematic; }
    void setMass(float kilograms);
    void setDrag(float perSecond);
    void setAngularDrag(float perSecond);
    void setUseGravity(bool on);

    Vec3 velocity() const;
    void setVelocity(Vec3 metresPerSecond);
    Vec3 angularVelocity() const;  ///< radians per second, world axes
    void setAngularVelocity(Vec3 radiansPerSecond);
    /// A force in newtons, acting through the centre of mass during the next physics step.
    void addForce(Vec3 newtons);
    void addImpulse(Vec3 newtonSeconds);

    void onEnable() override;
    void onDisable() override;

private:
    friend class detail::PhysicsScene;
    detail::BodyRecord* m_record = nullptr;
    Vec3 m_pendingVelocity{0};  ///< set before the body was built
    Vec3 m_pendingAngularVelocity{0};
};

}  // namespace rw

/*
 * Keeps a body's settings on the component and passes changes on to the physics scene while the
 * body has a record there. A setter stores its value first and then, if m_record is set, has the
 * scene apply it; otherwise the value waits in the field. Velocities set without a record wait in
 * the pending members, which the getters return meanwhile.
 */
#include "platform/physics/rigidbody.hpp"

#include "platform/physics/detail/physics_scene.hpp"

namespace rw {

void Rigidbody::describe(TypeBuilder<Rigidbody>& t) {
    t.field("mass", &Rigidbody::mass);
    t.field("drag", &Rigidbody::drag);
    t.field("angularDrag", &Rigidbody::angularDrag);
    t.field("useGravity", &Rigidbody::useGravity);
    t.field("isKinematic", &Rigidbody::isKinematic);
    t.field("freezeRotation", &Rigidbody::freezeRotation);
    t.field("centerOfMass", &Rigidbody::centerOfMass);
}

void Rigidbody::onEnable() {
    // Without a scene, enabling does nothing.
    if (auto* scene = detail::PhysicsScene::of(*this)) scene->bodyEnabled(*this);
}

void Rigidbody::onDisable() {
    if (auto* scene = detail::PhysicsScene::of(*this)) scene->bodyDisabled(*this);
}

void Rigidbody::setKinematic(bool kinematic) {
    // Repeating the current state must not run the motion type change again on a body that is
    // already moving.
    if (kinematic == isKinematic) return;
    isKinematic = kinematic;
    // The scene receives only the record, not the new value, so the field has to be written before
    // this call.
    if (m_record) detail::PhysicsScene::of(*this)->applyMotionType(*m_record);
}

void Rigidbody::setMass(float kilograms) {
    mass = kilograms;
    if (m_record) detail::PhysicsScene::of(*this)->applyMassAndDamping(*m_record);
}

void Rigidbody::setDrag(float perSecond) {
    drag = perSecond;
    if (m_record) detail::PhysicsScene::of(*this)->applyMassAndDamping(*m_record);
}

void Rigidbody::setAngularDrag(float perSecond) {
    angularDrag = perSecond;
    if (m_record) detail::PhysicsScene::of(*this)->applyMassAndDamping(*m_record);
}

void Rigidbody::setUseGravity(bool on) {
    useGravity = on;
    if (m_record) detail::PhysicsScene::of(*this)->applyMassAndDamping(*m_record);
}

Vec3 Rigidbody::velocity() const {
    return m_record ? detail::PhysicsScene::velocity(*m_record) : m_pendingVelocity;
}

void Rigidbody::setVelocity(Vec3 v) {
    if (m_record)
        detail::PhysicsScene::setVelocity(*m_record, v);
    else
        m_pendingVelocity = v;
}

Vec3 Rigidbody::angularVelocity() const {
    return m_record ? detail::PhysicsScene::angularVelocity(*m_record) : m_pendingAngularVelocity;
}

void Rigidbody::setAngularVelocity(Vec3 w) {
    if (m_record)
        detail::PhysicsScene::setAngularVelocity(*m_record, w);
    else
        m_pendingAngularVelocity = w;
}

void Rigidbody::addForce(Vec3 newtons) {
    // Unlike a velocity, a force given while there is no record is dropped, not kept for later.
    if (m_record) detail::PhysicsScene::addForce(*m_record, newtons);
}

void Rigidbody::addImpulse(Vec3 newtonSeconds) {
    if (m_record) {
        // Without a record the impulse becomes a pending change of velocity: 10 newton seconds on
        // 2 kilograms add 5 metres per second. A mass of zero or less skips the division and the
        // impulse is lost.
        detail::PhysicsScene::addImpulse(*m_record, newtonSeconds);
    } else if (mass > 0) {
        m_pendingVelocity += newtonSeconds / mass;
    }
}

}  // namespace rw

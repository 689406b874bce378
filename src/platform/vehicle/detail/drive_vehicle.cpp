/*
 * Feeds Bullet's wheel simulation with ground hits from the physics world's own ray query, and
 * sets per-wheel forces at each update. After Bullet's update, a held vehicle with all wheels on
 * ground it can grip loses its motion along that ground.
 */
#include "platform/vehicle/detail/drive_vehicle.hpp"

#include "platform/physics/bullet_bridge.hpp"

namespace rw::detail {

void* GroundRaycaster::castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) {
    RayHit hit;
    const btCollisionObject* object = bullet::castRay(m_world, from, to, m_query, hit);
    if (!object) return nullptr;
    result.m_hitPointInWorld = btVector3(hit.point.x, hit.point.y, hit.point.z);
    result.m_hitNormalInWorld = btVector3(hit.normal.x, hit.normal.y, hit.normal.z).normalized();
    // Bullet wants the hit as a share of the ray: 0.3 along a ray of 0.6 gives 0.5.
    result.m_distFraction = btScalar(hit.distance) / (to - from).length();
    // A non-null result is what tells Bullet that the wheel has contact.
    return const_cast<btCollisionObject*>(object);
}

// The base receives the raycaster's address before that member is constructed, which works because
// it only stores the pointer.
DriveVehicle::DriveVehicle(const btVehicleTuning& tuning, btRigidBody* chassis, PhysicsWorld& world,
                           RayQuery groundQuery)
    : btRaycastVehicle(tuning, chassis, &m_raycaster), m_raycaster(world, groundQuery) {}

void DriveVehicle::updateVehicle(btScalar step) {
    // The bound checks engineForce alone, so brakeForce must be at least as long.
    for (int i = 0; i < getNumWheels() && size_t(i) < engineForce.size(); ++i) {
        applyEngineForce(engineForce[size_t(i)], i);
        // Force times time gives the impulse: 6000 N over 1/60 s is 100.
        setBrake(brakeForce[size_t(i)] * step, i);
    }
    btRaycastVehicle::updateVehicle(step);
    if (!hold || getRigidBody()->isStaticOrKinematicObject()) return;
    btVector3 normal(0, 0, 0);
    for (int i = 0; i < getNumWheels(); ++i) {
        const btWheelInfo::RaycastInfo& ray = getWheelInfo(i).m_raycastInfo;
        // One wheel in the air is enough to give up the hold.
        if (!ray.m_isInContact) return;
        normal += ray.m_contactNormalWS;
    }
    if (normal.fuzzyZero()) return;
    normal.normalize();
    // The tangent of the ground's angle: a normal with y 0.8 gives 0.6 / 0.8 = 0.75, which a grip
    // of 1 holds.
    const btScalar slope = btSqrt(btMax(btScalar(0), 1 - normal.y() * normal.y())) / btMax(normal.y(), btScalar(1e-3));
    if (slope > grip) return;  // too steep for the tyres: it slides
    btRigidBody* chassis = getRigidBody();
    const btVector3 v = chassis->getLinearVelocity();
    // Gravity is added again before the next sub-step moves it: take its pull along the ground off now, so
    // only the springs' bounce along the normal is left.
    const btVector3 g = chassis->getGravity();
    const btVector3 downhill = g - normal * g.dot(normal);
    chassis->setLinearVelocity(normal * v.dot(normal) - downhill * step);
    const btVector3 w = chassis->getAngularVelocity();
    // Stops turning about the ground's normal but leaves pitch and roll, so the springs can still
    // settle.
    chassis->setAngularVelocity(w - normal * w.dot(normal));
}

}  // namespace rw::detail

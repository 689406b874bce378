#include "platform/vehicle/detail/drive_vehicle.hpp"

#include <algorithm>
#include <cmath>

#include "platform/physics/bullet_bridge.hpp"

namespace rw::detail {

namespace {
// Bullet's tyres stop sideways sliding with an impulse whatever the step, while their grip limit grows with
// the step: on one long step they slip less and pull harder than on short ones. The wheels take steps no
// longer than this whatever the physics step.
constexpr btScalar kWheelStep = btScalar(0.015);
}  // namespace

void* GroundRaycaster::castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) {
    for (const Cast& c : m_cast)
        if (c.from == from && c.to == to) {
            result = c.result;
            return c.object;
        }
    RayHit hit;
    const btCollisionObject* object = bullet::castRay(m_world, from, to, m_query, hit);
    if (object) {
        result.m_hitPointInWorld = btVector3(hit.point.x, hit.point.y, hit.point.z);
        result.m_hitNormalInWorld = btVector3(hit.normal.x, hit.normal.y, hit.normal.z).normalized();
        result.m_distFraction = btScalar(hit.distance) / (to - from).length();
    }
    m_cast.push_back({from, to, result, const_cast<btCollisionObject*>(object)});
    return m_cast.back().object;
}

DriveVehicle::DriveVehicle(const btVehicleTuning& tuning, btRigidBody* chassis, PhysicsWorld& world,
                           RayQuery groundQuery)
    : btRaycastVehicle(tuning, chassis, &m_raycaster), m_raycaster(world, groundQuery) {}

void DriveVehicle::updateVehicle(btScalar step) {
    const int count = std::max(1, int(std::ceil(step / kWheelStep - btScalar(1e-4))));
    const btScalar h = step / btScalar(count);
    btRigidBody* chassis = getRigidBody();
    const bool falls = !chassis->isStaticOrKinematicObject();
    // The world has given the chassis the whole step's fall at once. Each later wheel step meets one wheel
    // step's more of it, as it would after a short world step, and the extra is taken back at the end: at rest
    // every wheel step sees the chassis still, and it sits as high on its springs as on short world steps.
    const btVector3 fall = chassis->getGravity() * h;
    m_raycaster.forget();
    for (int i = 0; i < count; ++i) {
        if (falls && i > 0) chassis->setLinearVelocity(chassis->getLinearVelocity() + fall);
        updateWheels(h);
    }
    if (falls && count > 1) chassis->setLinearVelocity(chassis->getLinearVelocity() - fall * btScalar(count - 1));
}

void DriveVehicle::updateWheels(btScalar step) {
    for (int i = 0; i < getNumWheels() && size_t(i) < engineForce.size(); ++i) {
        applyEngineForce(engineForce[size_t(i)], i);
        setBrake(brakeForce[size_t(i)] * step, i);
    }
    btRaycastVehicle::updateVehicle(step);
    if (!hold || getRigidBody()->isStaticOrKinematicObject()) return;
    btVector3 normal(0, 0, 0);
    for (int i = 0; i < getNumWheels(); ++i) {
        const btWheelInfo::RaycastInfo& ray = getWheelInfo(i).m_raycastInfo;
        if (!ray.m_isInContact) return;
        normal += ray.m_contactNormalWS;
    }
    if (normal.fuzzyZero()) return;
    normal.normalize();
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
    chassis->setAngularVelocity(w - normal * w.dot(normal));
}

}  // namespace rw::detail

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
// Standing still: the chassis moves less than this over a step, in metres and in radians.
constexpr btScalar kStill = btScalar(1e-4);
// How long it stands still before it rests.
constexpr btScalar kRestAfter = btScalar(0.5);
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

// The base receives the raycaster's address before that member is constructed, which works because
// it only stores the pointer.
DriveVehicle::DriveVehicle(const btVehicleTuning& tuning, btRigidBody* chassis, PhysicsWorld& world,
                           RayQuery groundQuery)
    : btRaycastVehicle(tuning, chassis, &m_raycaster), m_raycaster(world, groundQuery) {}

bool DriveVehicle::controlsAre(const Controls& c) const {
    if (c.engine != engineForce || c.brake != brakeForce || c.hold != hold || int(c.steering.size()) != getNumWheels())
        return false;
    for (int i = 0; i < getNumWheels(); ++i)
        if (c.steering[size_t(i)] != getWheelInfo(i).m_steering) return false;
    return true;
}

void DriveVehicle::copyControls(Controls& c) const {
    c.engine.assign(engineForce.begin(), engineForce.end());
    c.brake.assign(brakeForce.begin(), brakeForce.end());
    c.hold = hold;
    c.steering.resize(size_t(getNumWheels()));
    for (int i = 0; i < getNumWheels(); ++i) c.steering[size_t(i)] = getWheelInfo(i).m_steering;
}

void DriveVehicle::beforeStep() {
    btRigidBody* chassis = getRigidBody();
    // Awake already: moved, pushed or put back in the world since it came to rest.
    if (m_resting && (chassis->isActive() || chassis->isStaticOrKinematicObject() || !controlsAre(m_lastControls)))
        wake();
}

void DriveVehicle::updateAction(btCollisionWorld* world, btScalar step) {
    if (m_resting) {
        // A moving body ran into it in this step: Bullet woke the chassis after gravity had been given out, so
        // its springs would push it up unopposed; they take over from the next step.
        if (getRigidBody()->isActive()) wake();
        return;
    }
    updateVehicle(step);
    considerRest(*world, step);
}

void DriveVehicle::considerRest(const btCollisionWorld& world, btScalar step) {
    btRigidBody* chassis = getRigidBody();
    const btTransform pose = chassis->getWorldTransform();
    // Still: the chassis has not moved over the step, and it was driven as in the step before, which it has
    // answered (a pedal pressed just now has not moved it yet).
    const bool still = pose.getOrigin().distance2(m_lastPose.getOrigin()) < kStill * kStill &&
                       pose.getRotation().angleShortestPath(m_lastPose.getRotation()) < kStill &&
                       controlsAre(m_lastControls);
    m_lastPose = pose;
    copyControls(m_lastControls);
    m_stillSeconds = still && !chassis->isStaticOrKinematicObject() ? m_stillSeconds + step : 0;
    if (m_stillSeconds >= kRestAfter && !touchesMovingBody(world)) rest();
}

bool DriveVehicle::touchesMovingBody(const btCollisionWorld& world) const {
    const btCollisionObject* chassis = getRigidBody();
    const btDispatcher* d = world.getDispatcher();
    for (int i = 0; i < d->getNumManifolds(); ++i) {
        const btPersistentManifold* m = const_cast<btDispatcher*>(d)->getManifoldByIndexInternal(i);
        if (m->getNumContacts() == 0) continue;
        const btCollisionObject* other = m->getBody0() == chassis ? m->getBody1()
                                         : m->getBody1() == chassis ? m->getBody0()
                                                                    : nullptr;
        if (other && !other->isStaticOrKinematicObject() && other->isActive()) return true;
    }
    return false;
}

void DriveVehicle::rest() {
    btRigidBody* chassis = getRigidBody();
    m_restLinear = chassis->getLinearVelocity();
    m_restAngular = chassis->getAngularVelocity();
    chassis->forceActivationState(ISLAND_SLEEPING);
    m_resting = true;
}

void DriveVehicle::wake() {
    btRigidBody* chassis = getRigidBody();
    chassis->forceActivationState(DISABLE_DEACTIVATION);
    if (!chassis->isStaticOrKinematicObject()) {
        chassis->setLinearVelocity(chassis->getLinearVelocity() + m_restLinear);
        chassis->setAngularVelocity(chassis->getAngularVelocity() + m_restAngular);
    }
    m_resting = false;
    m_stillSeconds = 0;
}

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

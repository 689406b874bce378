#pragma once
// Bullet's raycast vehicle with forces given in newtons and a ground ray that sees what the physics world's
// queries see (no triggers, not the vehicle itself).
#include <btBulletDynamicsCommon.h>

#include <vector>

#include "platform/physics/ray_hit.hpp"

namespace rw {
class PhysicsWorld;
}

namespace rw::detail {

class GroundRaycaster : public btVehicleRaycaster {
public:
    GroundRaycaster(PhysicsWorld& world, RayQuery query) : m_world(world), m_query(query) {}
    void* castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) override;
    /// Casts again from now on: the chassis has moved since the rays so far.
    void forget() { m_cast.clear(); }

private:
    struct Cast {
        btVector3 from, to;
        btVehicleRaycasterResult result;
        void* object;
    };
    PhysicsWorld& m_world;
    RayQuery m_query;
    std::vector<Cast> m_cast;  ///< since the last forget(): the same ray hits the same
};

/// Wheel forces in newtons, applied on every wheel step (a brake in Bullet is an impulse per step). The wheels
/// take steps of at most 0.015 s, so a long physics step drives as two short ones do; the chassis stays where
/// it is between them, so their rays are cast once.
///
/// A vehicle that has stood still for a while with its controls left alone rests: Bullet no longer moves its
/// chassis and its wheels cast no rays. It wakes when its controls change, when something moves it or
/// sets it moving, or when a moving body runs into it; it then carries on from the springs' last push, as
/// if it had stood on them all along.
class DriveVehicle : public btRaycastVehicle {
public:
    DriveVehicle(const btVehicleTuning& tuning, btRigidBody* chassis, PhysicsWorld& world, RayQuery groundQuery);
    /// At every physics step once the step's forces, brakes and steering are set, before Bullet moves anything.
    void beforeStep();
    /// Bullet's call each step: the wheels' steps, or nothing while it rests.
    void updateAction(btCollisionWorld* world, btScalar step) override;
    void updateVehicle(btScalar step) override;
    bool resting() const { return m_resting; }

    std::vector<float> engineForce;  ///< per wheel
    std::vector<float> brakeForce;   ///< per wheel
    /// Tyres at rest do not creep: while set and every wheel is on ground that the tyres can grip, the
    /// chassis keeps no speed along the ground. Bullet's sprung rays alone let a parked vehicle slide down
    /// any slope, a little at every sub-step.
    bool hold = false;
    float grip = 1;  ///< the steepest ground held is the one whose slope equals the grip

private:
    struct Controls {
        std::vector<float> engine, brake;
        std::vector<btScalar> steering;
        bool hold = false;
    };
    bool controlsAre(const Controls& c) const;
    void copyControls(Controls& c) const;
    void updateWheels(btScalar step);
    /// After a step the wheels drove: rests once the chassis has stood long enough, left alone.
    void considerRest(const btCollisionWorld& world, btScalar step);
    bool touchesMovingBody(const btCollisionWorld& world) const;
    void rest();
    void wake();

    GroundRaycaster m_raycaster;
    bool m_resting = false;
    btScalar m_stillSeconds = 0;
    btTransform m_lastPose = btTransform::getIdentity();
    Controls m_lastControls;  ///< as the last step drove it; while it rests, as it was left
    btVector3 m_restLinear{0, 0, 0}, m_restAngular{0, 0, 0};  ///< the springs' last push, which Bullet clears
};

}  // namespace rw::detail

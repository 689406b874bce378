#pragma once
// For platform modules built on Bullet beside physics (the vehicle): the Bullet world and bodies behind the
// components. Game code never includes this header.
#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <functional>

#include "platform/physics/ray_hit.hpp"

namespace rw {
class PhysicsWorld;
class Rigidbody;
}  // namespace rw

namespace rw::bullet {

/// The body behind a Rigidbody and the serial of its life in the world; a different serial is a new body.
struct BodyHandle {
    btRigidBody* body = nullptr;
    uint32_t serial = 0;
    btTransform centerOfMass = btTransform::getIdentity();  ///< body frame in the object's frame
    explicit operator bool() const { return body != nullptr; }
};

/// Null when the Rigidbody is not in the world (disabled, inactive, or before its first step).
BodyHandle body(PhysicsWorld& world, const Rigidbody& rigidbody);
/// Steps `action` with the body; it leaves the Bullet world whenever the body does, and is dropped for good
/// when the body goes (the serial then changes).
void attach(PhysicsWorld& world, const Rigidbody& rigidbody, btActionInterface& action);
void detach(PhysicsWorld& world, btActionInterface& action);
/// Runs `hook` at every physics step, before Bullet moves anything, until removed; `key` orders the hooks
/// (a component id serves).
void setStepHook(PhysicsWorld& world, uint64_t key, std::function<void(float seconds)> hook);
void removeStepHook(PhysicsWorld& world, uint64_t key);
/// A ray test with the world's filtering; null when nothing is hit.
const btCollisionObject* castRay(PhysicsWorld& world, const btVector3& from, const btVector3& to,
                                 const RayQuery& query, RayHit& hit);

}  // namespace rw::bullet

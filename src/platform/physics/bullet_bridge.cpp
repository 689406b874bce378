/*
 * Gives Bullet-based modules a thin way into the PhysicsScene of a PhysicsWorld. Bodies are found
 * through bodyRecord(), which builds waiting arrivals first; actions and step hooks are handed on
 * to the scene, and rays go straight to its Bullet world.
 */
#include "platform/physics/bullet_bridge.hpp"

#include "platform/physics/detail/bullet_math.hpp"
#include "platform/physics/detail/physics_scene.hpp"
#include "platform/physics/detail/query_callbacks.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/physics/rigidbody.hpp"

namespace rw::bullet {

BodyHandle body(PhysicsWorld& world, const Rigidbody& rigidbody) {
    detail::BodyRecord* r = world.scene().bodyRecord(rigidbody);
    if (!r) return {};
    // The record owns the body, so this pointer is only borrowed; a changed serial tells the
    // caller to fetch it again.
    return {r->body.get(), r->entry.serial, r->centerOfMass};
}

void attach(PhysicsWorld& world, const Rigidbody& rigidbody, btActionInterface& action) {
    if (detail::BodyRecord* r = world.scene().bodyRecord(rigidbody)) world.scene().attachAction(*r, action);
}

void detach(PhysicsWorld& world, btActionInterface& action) { world.scene().detachAction(action); }

void setStepHook(PhysicsWorld& world, uint64_t key, std::function<void(float)> hook) {
    world.scene().setStepHook(key, std::move(hook));
}

void removeStepHook(PhysicsWorld& world, uint64_t key) { world.scene().removeStepHook(key); }

const btCollisionObject* castRay(PhysicsWorld& world, const btVector3& from, const btVector3& to,
                                 const RayQuery& query, RayHit& hit) {
    detail::ClosestRay ray;
    if (!detail::closestRay(world.scene().dynamics(), from, to, query, ray)) return nullptr;
    hit.point = detail::toRw(ray.point);
    hit.normal = detail::toRw(ray.normal);
    // The fraction runs from 0 to 1 along the ray, so 0.25 of a 10 m ray is 2.5 m.
    hit.distance = float((to - from).length() * ray.fraction);
    hit.object = static_cast<const detail::CollisionEntry*>(ray.object->getUserPointer())->owner;
    return ray.object;
}

}  // namespace rw::bullet

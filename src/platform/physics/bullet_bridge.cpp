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
    return {r->body.get(), r->entry.serial, r->centerOfMass};
}

void attach(PhysicsWorld& world, const Rigidbody& rigidbody, btActionInterface& action) {
    if (detail::BodyRecord* r = world.scene().bodyRecord(rigidbody)) world.scene().attachAction(*r, action);
}

void detach(PhysicsWorld& world, btActionInterface& action) { world.scene().detachAction(action); }

const btCollisionObject* castRay(PhysicsWorld& world, const btVector3& from, const btVector3& to,
                                 const RayQuery& query, RayHit& hit) {
    detail::QueryRayCallback cb(from, to, query);
    world.scene().dynamics().rayTest(from, to, cb);
    if (!cb.hasHit()) return nullptr;
    hit.point = detail::toRw(cb.m_hitPointWorld);
    hit.normal = detail::toRw(cb.m_hitNormalWorld);
    hit.distance = float((to - from).length() * cb.m_closestHitFraction);
    hit.object = static_cast<const detail::CollisionEntry*>(cb.m_collisionObject->getUserPointer())->owner;
    return cb.m_collisionObject;
}

}  // namespace rw::bullet

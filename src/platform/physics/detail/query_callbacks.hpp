#pragma once
// Ray and sweep queries that apply a RayQuery: layers, triggers, an ignored object.
#include <btBulletDynamicsCommon.h>

#include "platform/physics/detail/records.hpp"
#include "platform/physics/ray_hit.hpp"

namespace rw::detail {

bool queryAccepts(const RayQuery& query, const btCollisionObject* object);

struct ClosestRay {
    const btCollisionObject* object = nullptr;
    btScalar fraction = 1;  ///< along from..to
    btVector3 point{0, 0, 0};
    btVector3 normal{0, 1, 0};
};

/// The first collider the segment from..to meets. Boxes are cut exactly: Bullet's own ray test against a
/// box wanders by centimetres on a 1 km ground slab and misses larger ones outright. A ray that starts
/// inside a solid shape passes out of it unseen, as Bullet's rays do.
bool closestRay(btCollisionWorld& world, const btVector3& from, const btVector3& to, const RayQuery& query,
                ClosestRay& hit);

struct QuerySweepCallback : btCollisionWorld::ClosestConvexResultCallback {
    QuerySweepCallback(const btVector3& from, const btVector3& to, const RayQuery& q)
        : ClosestConvexResultCallback(from, to), query(q) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return queryAccepts(query, static_cast<const btCollisionObject*>(proxy->m_clientObject));
    }
    const RayQuery& query;
};

}  // namespace rw::detail

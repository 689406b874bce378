#pragma once
// Bullet result callbacks that apply a RayQuery: layers, triggers, an ignored object.
#include <btBulletDynamicsCommon.h>

#include "platform/physics/detail/records.hpp"
#include "platform/physics/ray_hit.hpp"

namespace rw::detail {

bool queryAccepts(const RayQuery& query, const btCollisionObject* object);

struct QueryRayCallback : btCollisionWorld::ClosestRayResultCallback {
    QueryRayCallback(const btVector3& from, const btVector3& to, const RayQuery& q)
        : ClosestRayResultCallback(from, to), query(q) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return queryAccepts(query, static_cast<const btCollisionObject*>(proxy->m_clientObject));
    }
    const RayQuery& query;
};

struct QuerySweepCallback : btCollisionWorld::ClosestConvexResultCallback {
    QuerySweepCallback(const btVector3& from, const btVector3& to, const RayQuery& q)
        : ClosestConvexResultCallback(from, to), query(q) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return queryAccepts(query, static_cast<const btCollisionObject*>(proxy->m_clientObject));
    }
    const RayQuery& query;
};

}  // namespace rw::detail

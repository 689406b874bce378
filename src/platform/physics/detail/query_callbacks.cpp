/*
 * Finds the nearest collider along a segment and decides which objects a query may see. closestRay
 * clears the result and hands a RayCaster to the broadphase, which calls process for objects whose
 * bounds the ray may cross. Boxes go through rayBox and other shapes through Bullet's narrow ray
 * test. Both compete on the fraction in the shared ClosestRay, so the order of visits does not
 * decide the winner unless fractions tie.
 */
#include "platform/physics/detail/query_callbacks.hpp"

#include <cmath>

namespace rw::detail {

bool queryAccepts(const RayQuery& query, const btCollisionObject* object) {
    const auto* entry = static_cast<const CollisionEntry*>(object->getUserPointer());
    if (!entry) return false;
    if (entry->kind == EntryKind::Trigger && !query.hitTriggers) return false;
    // A layer outside 0..31 has no bit in the mask, and shifting by it would be undefined, so such
    // an entry passes whatever the mask says.
    if (entry->layer >= 0 && entry->layer < 32 && !(query.layerMask & (1u << entry->layer))) return false;
    if (!query.ignore.isNone() && entry->owner == query.ignore) return false;
    return true;
}

namespace {

// Slab test in the box's own frame. Only a ray entering through a face counts.
bool rayBox(const btBoxShape& box, const btTransform& pose, const btVector3& from, const btVector3& to,
            btScalar& fraction, btVector3& normal) {
    // A rigid transform keeps fractions along the segment, so the result holds in world space too.
    // With half extent 1 and x running from -3 to 1, d is 4, t0 is 0.5 and t1 is 1: entry at half
    // way, normal -x.
    const btTransform inv = pose.inverse();
    const btVector3 a = inv * from;
    const btVector3 d = inv * to - a;
    const btVector3 half = box.getHalfExtentsWithMargin();
    btScalar enter = 0, leave = 1;
    int axis = -1;
    for (int i = 0; i < 3; ++i) {
        // Parallel to this pair of faces: dividing would blow up, and the ray is either outside
        // the slab for its whole length or not limited by it.
        if (std::fabs(d[i]) < btScalar(1e-12)) {
            if (a[i] < -half[i] || a[i] > half[i]) return false;
            continue;
        }
        btScalar t0 = (-half[i] - a[i]) / d[i];
        btScalar t1 = (half[i] - a[i]) / d[i];
        if (t0 > t1) std::swap(t0, t1);
        // Strictly greater than the initial 0, so a ray starting exactly on a face and heading in
        // leaves axis at -1 and misses.
        if (t0 > enter) {
            enter = t0;
            axis = i;
        }
        leave = std::min(leave, t1);
        if (enter > leave) return false;
    }
    if (axis < 0) return false;  // starts inside
    btVector3 local(0, 0, 0);
    local[axis] = d[axis] > 0 ? -1 : 1;
    fraction = enter;
    normal = pose.getBasis() * local;
    return true;
}

struct RayCaster : btBroadphaseRayCallback {
    RayCaster(const btVector3& f, const btVector3& t, const RayQuery& q, ClosestRay& h)
        : from(f), to(t), query(q), hit(h) {
        btVector3 dir = (to - from).normalized();
        for (int i = 0; i < 3; ++i) {
            m_rayDirectionInverse[i] = dir[i] == btScalar(0) ? btScalar(BT_LARGE_FLOAT) : btScalar(1) / dir[i];
            m_signs[i] = m_rayDirectionInverse[i] < 0;
        }
        // dir has unit length, so this limit is a distance, unlike the 0..1 fractions used
        // elsewhere.
        m_lambda_max = dir.dot(to - from);
        fromPose.setIdentity();
        fromPose.setOrigin(from);
        toPose.setIdentity();
        toPose.setOrigin(to);
    }

    bool process(const btBroadphaseProxy* proxy) override {
        if (hit.fraction <= 0) return false;
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (!queryAccepts(query, object)) return true;
        const btCollisionShape* shape = object->getCollisionShape();
        if (shape->getShapeType() == BOX_SHAPE_PROXYTYPE) {
            btScalar f;
            btVector3 n;
            if (rayBox(*static_cast<const btBoxShape*>(shape), object->getWorldTransform(), from, to, f, n) &&
                f < hit.fraction)
                keep(object, f, n);
            return true;
        }
        btCollisionWorld::ClosestRayResultCallback cb(from, to);
        // Starting from the best fraction so far makes Bullet ignore anything farther away.
        cb.m_closestHitFraction = hit.fraction;
        btCollisionWorld::rayTestSingle(fromPose, toPose, const_cast<btCollisionObject*>(object), shape,
                                        object->getWorldTransform(), cb);
        if (cb.hasHit() && cb.m_closestHitFraction < hit.fraction)
            keep(object, cb.m_closestHitFraction, cb.m_hitNormalWorld);
        return true;
    }

    void keep(const btCollisionObject* object, btScalar fraction, const btVector3& normal) {
        hit.object = object;
        hit.fraction = fraction;
        hit.point = from.lerp(to, fraction);
        hit.normal = normal.normalized();
    }

    btVector3 from, to;
    btTransform fromPose, toPose;
    const RayQuery& query;
    ClosestRay& hit;
};

}  // namespace

bool closestRay(btCollisionWorld& world, const btVector3& from, const btVector3& to, const RayQuery& query,
                ClosestRay& hit) {
    // Reset before the early return, so a miss never leaves an older hit behind. Fraction starts
    // at 1 and must be beaten, so a box face met exactly at the end point is not reported.
    hit = ClosestRay{};
    // RayCaster normalizes the direction, which needs a non-zero length.
    if ((to - from).fuzzyZero()) return false;
    RayCaster caster(from, to, query, hit);
    world.getBroadphase()->rayTest(from, to, caster);
    return hit.object != nullptr;
}

}  // namespace rw::detail

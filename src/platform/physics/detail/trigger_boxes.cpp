/*
 * Tests two oriented boxes for overlap on their separating axes and plugs that test into Bullet's
 * dispatch for box pairs where a side has no contact response. The create function chooses for
 * each pair between this algorithm and the solid one it wraps. The algorithm holds one manifold
 * for its whole life and refills it on every pass with one point or none, so an empty manifold
 * means the boxes are apart.
 */
#include "platform/physics/detail/trigger_boxes.hpp"

#include <BulletCollision/CollisionDispatch/btActivatingCollisionAlgorithm.h>

namespace rw::detail {

// Tries the three face axes of A, the three of B, then nine edge pairs, and returns at the first
// one showing a gap. Boxes that just touch count as overlapping. On false `normalOnB` is left
// unset and `depth` may hold a partial result, so neither may be read.
bool boxesOverlap(const btTransform& a, const btVector3& halfA, const btTransform& b, const btVector3& halfB,
                  btVector3& normalOnB, btScalar& depth) {
    // B's axes and centre in A's frame; the small term keeps two parallel edges (a cross product of nothing)
    // from deciding anything.
    const btMatrix3x3& ba = a.getBasis();
    const btMatrix3x3 r = ba.transposeTimes(b.getBasis());
    const btVector3 apart = b.getOrigin() - a.getOrigin();
    // A vector times a matrix applies the transpose, which for a rotation is the inverse: this
    // brings the offset into A's frame.
    const btVector3 t = apart * ba;
    btScalar absR[3][3];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) absR[i][j] = btFabs(r[i][j]) + btScalar(1e-6);
    const btScalar* ea = halfA.m_floats;
    const btScalar* eb = halfB.m_floats;
    depth = BT_LARGE_FLOAT;
    int faceOfA = -1, faceOfB = -1;
    for (int i = 0; i < 3; ++i) {
        // Both half widths along the axis minus the distance between centres: aligned boxes with
        // half extent 1 and centres 1.5 apart give about 0.5, and 2.5 apart about -0.5, a gap.
        const btScalar overlap = ea[i] + eb[0] * absR[i][0] + eb[1] * absR[i][1] + eb[2] * absR[i][2] - btFabs(t[i]);
        if (overlap < 0) return false;
        if (overlap < depth) depth = overlap, faceOfA = i;
    }
    for (int j = 0; j < 3; ++j) {
        const btScalar along = t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j];
        const btScalar overlap = ea[0] * absR[0][j] + ea[1] * absR[1][j] + ea[2] * absR[2][j] + eb[j] - btFabs(along);
        if (overlap < 0) return false;
        // Clearing faceOfA leaves exactly one winner for the normal. The strict comparison lets
        // the earlier axis keep a tie.
        if (overlap < depth) depth = overlap, faceOfA = -1, faceOfB = j;
    }
    // The nine edge-against-edge axes A_i x B_j, unnormalised: only whether they separate counts.
    for (int i = 0; i < 3; ++i) {
        const int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            const int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
            // A box's own edge is perpendicular to the cross product and adds nothing, so each
            // reach sums only the two other half extents.
            const btScalar reachA = ea[i1] * absR[i2][j] + ea[i2] * absR[i1][j];
            const btScalar reachB = eb[j1] * absR[i][j2] + eb[j2] * absR[i][j1];
            if (btFabs(t[i2] * r[i1][j] - t[i1] * r[i2][j]) > reachA + reachB) return false;
        }
    }
    // The face of least overlap gives the way apart, from B towards A.
    const btVector3 axis = faceOfA >= 0 ? ba.getColumn(faceOfA) : b.getBasis().getColumn(faceOfB);
    // `apart` runs from A to B, so an axis that agrees with it is turned round: with B at +x of A,
    // the normal is -x.
    normalOnB = apart.dot(axis) > 0 ? -axis : axis;
    return true;
}

namespace {

class TriggerBoxesAlgorithm : public btActivatingCollisionAlgorithm {
public:
    TriggerBoxesAlgorithm(const btCollisionAlgorithmConstructionInfo& ci, const btCollisionObjectWrapper* a,
                          const btCollisionObjectWrapper* b)
        : btActivatingCollisionAlgorithm(ci, a, b),
          m_manifold(m_dispatcher->getNewManifold(a->getCollisionObject(), b->getCollisionObject())) {}
    // Returns the manifold taken from the dispatcher in the constructor; the two must stay paired.
    ~TriggerBoxesAlgorithm() override { m_dispatcher->releaseManifold(m_manifold); }

    void processCollision(const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b, const btDispatcherInfo&,
                          btManifoldResult* out) override {
        out->setPersistentManifold(m_manifold);
        // Manifolds persist between steps, so without this the point of an ended overlap would
        // stay and the pair would seem to touch still.
        m_manifold->clearManifold();
        const auto* boxA = static_cast<const btBoxShape*>(a->getCollisionShape());
        const auto* boxB = static_cast<const btBoxShape*>(b->getCollisionShape());
        btVector3 normal;
        btScalar depth;
        if (boxesOverlap(a->getWorldTransform(), boxA->getHalfExtentsWithMargin(), b->getWorldTransform(),
                         boxB->getHalfExtentsWithMargin(), normal, depth)) {
            // One point says they overlap; halfway between the centres will do, nobody reads where it is.
            const btVector3 between = (a->getWorldTransform().getOrigin() + b->getWorldTransform().getOrigin()) * 0.5f;
            // Bullet expects a signed distance, negative inside: an overlap of 0.5 goes in as
            // -0.5.
            out->addContactPoint(normal, between, -depth);
        }
    }
    btScalar calculateTimeOfImpact(btCollisionObject*, btCollisionObject*, const btDispatcherInfo&,
                                   btManifoldResult*) override {
        // A fraction of 1 means no impact cuts the motion short.
        return 1;
    }
    void getAllContactManifolds(btManifoldArray& manifolds) override { manifolds.push_back(m_manifold); }

private:
    btPersistentManifold* m_manifold;
};

class TriggerBoxesCreateFunc : public btCollisionAlgorithmCreateFunc {
public:
    explicit TriggerBoxesCreateFunc(btCollisionAlgorithmCreateFunc& solid) : m_solid(solid) {}
    btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& ci,
                                                   const btCollisionObjectWrapper* a,
                                                   const btCollisionObjectWrapper* b) override {
        const bool trigger = !a->getCollisionObject()->hasContactResponse() || !b->getCollisionObject()->hasContactResponse();
        // A manifold handed in is shared with a compound's other parts: Bullet's own algorithm knows that case.
        if (!trigger || ci.m_manifold) return m_solid.CreateCollisionAlgorithm(ci, a, b);
        // The memory comes from the dispatcher because Bullet destroys the algorithm in place and
        // hands the memory back there.
        void* memory = ci.m_dispatcher1->allocateCollisionAlgorithm(sizeof(TriggerBoxesAlgorithm));
        return new (memory) TriggerBoxesAlgorithm(ci, a, b);
    }

private:
    btCollisionAlgorithmCreateFunc& m_solid;
};

}  // namespace

// `solid` is kept by reference and must outlive the returned object.
std::unique_ptr<btCollisionAlgorithmCreateFunc> makeTriggerBoxesCreateFunc(btCollisionAlgorithmCreateFunc& solid) {
    return std::make_unique<TriggerBoxesCreateFunc>(solid);
}

}  // namespace rw::detail

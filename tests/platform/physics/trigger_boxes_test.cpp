/*
 * Checks boxesOverlap, which answers yes or no and gives a normal and a depth, against Bullet's
 * own box detector and against poses worked out by hand. The random test passes each pair through
 * bulletDepth, where Deepest collects Bullet's contacts, and compares the sign of that depth with
 * our answer. The other tests pin down a gap that only an edge pair shows, and the depth and
 * direction for unturned boxes. The signs differ: Bullet's depth is negative inside, ours
 * positive.
 */
#include <gtest/gtest.h>

#include <BulletCollision/CollisionDispatch/btBoxBoxDetector.h>

#include <random>

#include "platform/physics/detail/trigger_boxes.hpp"

using rw::detail::boxesOverlap;

namespace {

// Bullet's own box-box contacts: the deepest penetration, or nothing when they stand apart.
struct Deepest : btDiscreteCollisionDetectorInterface::Result {
    // Starts positive so that a pair without contacts reads as apart. Contacts at -0.1 and -0.3
    // leave -0.3, the deepest.
    btScalar depth = 1;
    void setShapeIdentifiersA(int, int) override {}
    void setShapeIdentifiersB(int, int) override {}
    void addContactPoint(const btVector3&, const btVector3&, btScalar d) override { depth = std::min(depth, d); }
};

btScalar bulletDepth(const btTransform& a, const btVector3& halfA, const btTransform& b, const btVector3& halfB) {
    btBoxShape boxA(halfA), boxB(halfB);
    boxA.setMargin(0);
    boxB.setMargin(0);
    btBoxBoxDetector detector(&boxA, &boxB);
    btDiscreteCollisionDetectorInterface::ClosestPointInput input;
    input.m_transformA = a;
    input.m_transformB = b;
    Deepest out;
    detector.getClosestPoints(input, out, nullptr);
    return out.depth;
}

TEST(TriggerBoxes, OverlapAgreesWithBulletsContactsOnRandomPairs) {
    // The fixed seed gives the same pairs on each run, so a failing pair number can be reproduced.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> size(0.1f, 3), place(-4, 4), turn(-3.2f, 3.2f);
    auto pose = [&] {
        btQuaternion q;
        q.setEulerZYX(turn(random), turn(random), turn(random));
        return btTransform(q, btVector3(place(random), place(random), place(random)));
    };
    const btVector3 slack(1e-3f, 1e-3f, 1e-3f);
    int overlapping = 0, apart = 0;
    for (int i = 0; i < 4000; ++i) {
        const btTransform a = pose(), b = pose();
        const btVector3 halfA(size(random), size(random), size(random)), halfB(size(random), size(random), size(random));
        const btScalar depth = bulletDepth(a, halfA, b, halfB);
        btVector3 normal;
        btScalar ours;
        const bool overlap = boxesOverlap(a, halfA, b, halfB, normal, ours);
        // Depths from -1e-3 to 0 count for neither side, because rounding can tip a grazing pair
        // either way.
        if (depth < -1e-3f) {
            EXPECT_TRUE(overlap) << "pair " << i << ": Bullet finds them " << -depth << " m deep";
            ++overlapping;
        } else if (depth > 0) {
            // Apart for Bullet: at most touching for us.
            EXPECT_FALSE(boxesOverlap(a, halfA - slack, b, halfB - slack, normal, ours)) << "pair " << i;
            ++apart;
        }
    }
    // Guards against a run that passes because hardly any pair landed in one of the two branches.
    EXPECT_GT(overlapping, 400);
    EXPECT_GT(apart, 400);
}

TEST(TriggerBoxes, CrossedEdgesPartThemWhereEveryFaceOverlaps) {
    // Two cubes turned 45 degrees about different axes meet edge to edge 2 * sqrt(2) apart: every face axis
    // says they overlap, only the cross of the two edges parts them.
    const btTransform a(btQuaternion(btVector3(0, 0, 1), SIMD_PI / 4), btVector3(0, 0, 0));
    const btQuaternion turnB(btVector3(1, 0, 0), SIMD_PI / 4);
    const btVector3 half(1, 1, 1);
    const btScalar touching = 2 * btSqrt(btScalar(2));
    btVector3 normal;
    btScalar depth;
    // On a face axis of A the centres are 2.848 * 0.707 = 2.01 apart while the half widths add up
    // to 1 + 1.707 = 2.71, so a test of faces alone would report an overlap.
    const btTransform apart(turnB, btVector3(0, touching + 0.02f, 0)), into(turnB, btVector3(0, touching - 0.02f, 0));
    EXPECT_FALSE(boxesOverlap(a, half, apart, half, normal, depth));
    EXPECT_GT(bulletDepth(a, half, apart, half), 0);
    EXPECT_TRUE(boxesOverlap(a, half, into, half, normal, depth));
    EXPECT_LT(bulletDepth(a, half, into, half), 0);
}

TEST(TriggerBoxes, DepthAndWayApartComeFromTheFaceOfLeastOverlap) {
    btVector3 normal;
    btScalar depth;
    const btTransform a = btTransform::getIdentity();
    // The overlap is 2 - 1.8 = 0.2 along x and 2 - 0.5 = 1.5 along y, so x decides both depth and
    // normal.
    ASSERT_TRUE(boxesOverlap(a, {1, 1, 1}, btTransform(btQuaternion::getIdentity(), {1.8f, 0.5f, 0}), {1, 1, 1}, normal, depth));
    EXPECT_NEAR(depth, 0.2f, 1e-5f);
    EXPECT_NEAR(normal.x(), -1, 1e-5f) << "from B towards A";
    EXPECT_FALSE(boxesOverlap(a, {1, 1, 1}, btTransform(btQuaternion::getIdentity(), {2.1f, 0, 0}), {1, 1, 1}, normal, depth));
}

}  // namespace

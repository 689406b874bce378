#pragma once
// Box against box where one of the two is a trigger: a trigger only asks whether the two overlap, never where
// or how deep, so the pair is tested on its separating axes instead of having Bullet build and keep up to
// eight contact points a step (a truck-sized zone riding a truck meets every zone on its way).
#include <btBulletCollisionCommon.h>

#include <memory>

namespace rw::detail {

/// True when the two boxes (half extents, with their margins) overlap; then `normalOnB` points from B
/// towards A along the axis of least overlap and `depth` is that overlap.
bool boxesOverlap(const btTransform& a, const btVector3& halfA, const btTransform& b, const btVector3& halfB,
                  btVector3& normalOnB, btScalar& depth);

/// Makes the overlap test for box pairs with a trigger among them and Bullet's own algorithm for the others.
std::unique_ptr<btCollisionAlgorithmCreateFunc> makeTriggerBoxesCreateFunc(btCollisionAlgorithmCreateFunc& solid);

}  // namespace rw::detail

#pragma once
#include <cstdint>

#include "platform/core/math.hpp"
#include "platform/core/object_ref.hpp"

namespace rw {

/// Where a ray or a swept shape first met a collider.
struct RayHit {
    Vec3 point{0};
    Vec3 normal{0, 1, 0};
    float distance = 0;
    /// The object that answers for the collider: the object of its Rigidbody, or the collider's own object.
    ObjectRef object;
};

/// Which colliders a query may hit.
struct RayQuery {
    uint32_t layerMask = 0xffffffffu;  ///< bit n set: colliders on layer n are hit
    bool hitTriggers = false;
    ObjectRef ignore;  ///< colliders answered for by this object are passed through (a camera's own target)
};

}  // namespace rw

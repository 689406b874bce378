/*
 * Converts vectors, quaternions and poses between the engine's and Bullet's types, narrowing to
 * float on the way back, and offers tests that reject NaN and infinity.
 */
#pragma once
// Conversions between the engine's maths types and Bullet's.
#include <btBulletDynamicsCommon.h>

#include <cmath>

#include "platform/core/math.hpp"

namespace rw::detail {

inline btVector3 toBt(Vec3 v) { return btVector3(v.x, v.y, v.z); }
// Quat takes w first and btQuaternion takes it last, so the conversions in both directions reorder
// the components.
inline btQuaternion toBt(Quat q) { return btQuaternion(q.x, q.y, q.z, q.w); }
inline btTransform toBt(Vec3 p, Quat q) { return btTransform(toBt(q), toBt(p)); }
inline Vec3 toRw(const btVector3& v) { return Vec3(float(v.x()), float(v.y()), float(v.z())); }
inline Quat toRw(const btQuaternion& q) { return Quat(float(q.w()), float(q.x()), float(q.y()), float(q.z())); }

inline bool finite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
inline bool finite(Quat q) { return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w); }
inline bool finite(const btTransform& t) {
    return finite(toRw(t.getOrigin())) && finite(toRw(t.getRotation()));
}

}  // namespace rw::detail

#pragma once
#include "platform/core/math.hpp"

namespace rw {

class GameObject;

/// A three-component property of an object that tweens drive: read once when a tween starts, written on every
/// step. Each property is a single static instance and its address is its identity, so another module can
/// define its own (a UI rectangle's anchored position) and hand it to TweenRunner::tweenTo.
struct TweenProperty {
    const char* verb;       ///< for log lines: "moveTo"
    const char* wholeName;  ///< the parameter that gives the whole target: "position"
    /// Euler angles in degrees: start angles are read as -180..180, and axes a tween does not name keep their
    /// start angles instead of being re-read, since the same rotation can read back as another angle triple.
    bool eulerAngles = false;
    Vec3 (*read)(const GameObject& object, bool local) = nullptr;
    void (*write)(GameObject& object, Vec3 value, bool local) = nullptr;

    /// Position, in the world or local to the parent.
    static const TweenProperty& position();
    /// Rotation as Euler degrees, in the world or local to the parent.
    static const TweenProperty& rotation();
    /// Local scale; scale has no world form, so "isLocal" does not change it.
    static const TweenProperty& scale();
};

}  // namespace rw

#pragma once
#include <string>
#include <variant>
#include <vector>

#include "platform/core/math.hpp"
#include "platform/core/object_ref.hpp"
#include "platform/tween/ease.hpp"

namespace rw {

class GameObject;

/// What a tween does at its end: stop there, start over from the beginning, or turn back.
enum class LoopType { None, Loop, PingPong };

/// One parameter value: a number, a flag, a name, a vector, an object, or an ease or loop type given directly.
class TweenValue {
public:
    using Storage = std::variant<float, bool, std::string, Vec3, ObjectRef, Ease, LoopType>;

    TweenValue(float v) : m_value(v) {}
    TweenValue(double v) : m_value(float(v)) {}
    TweenValue(int v) : m_value(float(v)) {}
    TweenValue(bool v) : m_value(v) {}
    TweenValue(const char* v) : m_value(std::string(v)) {}
    TweenValue(std::string v) : m_value(std::move(v)) {}
    TweenValue(Vec3 v) : m_value(v) {}
    TweenValue(ObjectRef v) : m_value(v) {}
    TweenValue(const GameObject& object);
    TweenValue(Ease v) : m_value(v) {}
    TweenValue(LoopType v) : m_value(v) {}

    const Storage& storage() const { return m_value; }

private:
    Storage m_value;
};

/// A named parameter; names are matched regardless of letter case.
struct TweenArg {
    std::string name;
    TweenValue value;
};

/// The parameters of one tween request, e.g.
/// `{{"x", -10}, {"easeType", "easeOutQuad"}, {"time", 2}, {"isLocal", true}, {"oncomplete", "up2"}}`.
///
///   "x", "y", "z"        target of one axis; axes not named keep their values
///   "position" / "rotation" / "scale"   the whole target (rotation in Euler degrees)
///   "time"               seconds from start to target (default 1; 0 jumps there at once)
///   "speed"              units (degrees for rotation) per second instead of "time"; wins over it
///   "delay"              game seconds before the tween starts and reads its start values
///   "easeType"           an Ease or its name ("easeOutQuad"); default easeOutExpo; unknown names run linear
///   "looptype"           "none", "loop" or "pingPong" (or a LoopType)
///   "isLocal"            move and rotate in the parent's space instead of the world's (default false)
///   "oncomplete"         method called by name when a tween without loop ends
///   "oncompletetarget"   object whose components get that call (default: the tweened object)
using TweenArgs = std::vector<TweenArg>;

}  // namespace rw

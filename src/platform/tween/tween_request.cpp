/*
 * Turns a list of named tween parameters into one TweenRequest, or into nothing when no axis gets
 * a target. parse walks the list once and picks a branch by name, while a Reader checks the
 * value's type and range and logs what it turns down. A bad parameter leaves its field as it was,
 * so one mistake doesn't cancel the request. Names may repeat: the last good value wins.
 */
#include "platform/tween/tween_request.hpp"

#include <cmath>

#include "platform/core/game_object.hpp"
#include "platform/core/log.hpp"
#include "platform/tween/text_match.hpp"

namespace rw {

namespace {

// Matches without regard to letter case; an unknown name gives nullopt, which leaves the caller to
// report it and keep the loop type it has.
std::optional<LoopType> loopFromName(std::string_view name) {
    if (equalsIgnoringCase(name, "none")) return LoopType::None;
    if (equalsIgnoringCase(name, "loop")) return LoopType::Loop;
    if (equalsIgnoringCase(name, "pingPong")) return LoopType::PingPong;
    return std::nullopt;
}

constexpr const char* kWantsLoop = "wants \"none\", \"loop\" or \"pingPong\"";

bool finite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

/// Reads one request's parameters, logging each bad one against the tween it belongs to.
class Reader {
public:
    // Holds references only, so the property and the object must outlive the Reader; parse keeps
    // it on the stack for one call.
    Reader(const TweenProperty& property, const GameObject& object) : m_property(property), m_object(object) {}

    void reject(const TweenArg& arg, const char* why) const {
        log::error("tween {} of '{}': parameter '{}' {}, ignored", m_property.verb, m_object.name(), arg.name, why);
    }

    enum class Bound { Any, NotNegative, Positive };

    /// A finite number within the bound, or nothing after a log line.
    const float* number(const TweenArg& arg, Bound bound = Bound::Any) const {
        // The pointer leads into the argument's own storage and is good only as long as the
        // argument list lives.
        const float* v = std::get_if<float>(&arg.value.storage());
        // The order matters: the null test comes first because the later tests dereference v, and
        // the finite test comes before the bounds because a NaN is not below 0 and would pass
        // NotNegative.
        const char* why = !v                                           ? "wants a number"
                          : !std::isfinite(*v)                         ? "is not a finite number"
                          : bound == Bound::NotNegative && *v < 0      ? "must not be negative"
                          : bound == Bound::Positive && !(*v > 0)      ? "must be above 0"
                                                                       : nullptr;
        if (why) {
            reject(arg, why);
            return nullptr;
        }
        return v;
    }

    template <class T>
    const T* get(const TweenArg& arg, const char* what) const {
        const T* v = std::get_if<T>(&arg.value.storage());
        if (!v) reject(arg, what);
        return v;
    }

private:
    const TweenProperty& m_property;
    const GameObject& m_object;
};

}  // namespace

std::optional<TweenRequest> TweenRequest::parse(const TweenProperty& property, const GameObject& object,
                                                const TweenArgs& args) {
    TweenRequest r;
    // Stored by address and compared by address in operator==, so the property must outlive the
    // request.
    r.property = &property;
    // Set before the arguments are read: without an "oncompletetarget" the tweened object itself
    // gets the call.
    r.onCompleteTarget = object.ref();
    const Reader in(property, object);
    for (const TweenArg& arg : args) {
        const std::string& name = arg.name;
        int axis = -1;
        if (equalsIgnoringCase(name, "x")) axis = 0;
        if (equalsIgnoringCase(name, "y")) axis = 1;
        if (equalsIgnoringCase(name, "z")) axis = 2;
        if (axis >= 0) {
            if (const float* v = in.number(arg)) {
                // Value and flag are set together. After a whole vector (1, 2, 3), a later x = 9
                // gives (9, 2, 3); in the opposite order the vector replaces the 9.
                r.target[axis] = *v;
                r.axes[axis] = true;
            }
        } else if (equalsIgnoringCase(name, property.wholeName)) {
            const Vec3* v = in.get<Vec3>(arg, "wants a vector");
            if (v && !finite(*v)) {
                in.reject(arg, "is not a finite vector");
            } else if (v) {
                r.target = *v;
                r.axes = glm::bvec3(true);
            }
        } else if (equalsIgnoringCase(name, "time")) {
            // Zero is allowed and makes the tween end on its first step.
            if (const float* v = in.number(arg, Reader::Bound::NotNegative)) r.time = *v;
        } else if (equalsIgnoringCase(name, "speed")) {
            // Zero is refused because a speed of 0 in the request means that none was given, and
            // the runner then uses time.
            if (const float* v = in.number(arg, Reader::Bound::Positive)) r.speed = *v;
        } else if (equalsIgnoringCase(name, "delay")) {
            if (const float* v = in.number(arg, Reader::Bound::NotNegative)) r.delay = *v;
        } else if (equalsIgnoringCase(name, "easeType")) {
            // An Ease value is tried first without logging, since a string is just as valid; only
            // a value that is neither gets the error line.
            if (const Ease* e = std::get_if<Ease>(&arg.value.storage())) {
                r.ease = *e;
            } else if (const std::string* s = in.get<std::string>(arg, "wants an ease name")) {
                if (auto named = easeFromName(*s)) {
                    r.ease = *named;
                } else {
                    // Unlike other bad values, an unknown name does change the field: it becomes
                    // Linear. A value of the wrong type keeps the OutExpo default.
                    log::error("tween {} of '{}': unknown ease type '{}', running linear", property.verb,
                               object.name(), *s);
                    r.ease = Ease::Linear;
                }
            }
        } else if (equalsIgnoringCase(name, "looptype")) {
            if (const LoopType* l = std::get_if<LoopType>(&arg.value.storage())) {
                r.loop = *l;
            } else if (const std::string* s = in.get<std::string>(arg, kWantsLoop)) {
                if (auto named = loopFromName(*s))
                    r.loop = *named;
                else
                    in.reject(arg, kWantsLoop);
            }
        } else if (equalsIgnoringCase(name, "isLocal")) {
            if (const bool* v = in.get<bool>(arg, "wants true or false")) r.local = *v;
        } else if (equalsIgnoringCase(name, "oncomplete")) {
            if (const std::string* v = in.get<std::string>(arg, "wants a method name")) r.onComplete = *v;
        } else if (equalsIgnoringCase(name, "oncompletetarget")) {
            if (const ObjectRef* v = in.get<ObjectRef>(arg, "wants an object")) r.onCompleteTarget = *v;
        } else {
            in.reject(arg, "is unknown");
        }
    }
    // Also reached when targets were named but refused: x given as a string logs its own line,
    // leaves axes false, and then ends here with a second line.
    if (!glm::any(r.axes)) {
        log::error("tween {} of '{}': no target (\"x\", \"y\", \"z\" or \"{}\"), request ignored", property.verb,
                   object.name(), property.wholeName);
        return std::nullopt;
    }
    return r;
}

}  // namespace rw

/*
 * Resolves a target object and a method name, then calls that method on the object's components.
 * Both callers treat an empty name as nothing bound and return false without logging, while a lost
 * target or an unknown method is logged. The scene check goes through the same steps without
 * calling anything and reports breaches instead.
 */
#include "platform/sprites/method_binding.hpp"

#include <cmath>

#include "platform/core/log.hpp"
#include "platform/core/world.hpp"

namespace rw {
namespace {

bool hasMethod(const GameObject& o, const std::string& method) {
    // Either kind of method counts, since a float binding can be served by both.
    for (const auto& c : o.components())
        if (c->type().method(method) || c->type().floatMethod(method)) return true;
    return false;
}

GameObject* boundTarget(World& world, ObjectRef target, const std::string& method, const std::string& who) {
    GameObject* o = world.get(target);
    if (!o) log::error("{}: the target of '{}' is gone", who, method);
    return o;
}

}  // namespace

bool callBound(World& world, ObjectRef target, const std::string& method, int arg, const std::string& who) {
    if (method.empty()) return false;
    GameObject* o = boundTarget(world, target, method, who);
    if (!o) return false;
    if (o->sendMessage(method, arg)) return true;
    log::error("{}: no component on '{}' has a method '{}'", who, o->name(), method);
    return false;
}

bool callBoundWithFloat(World& world, ObjectRef target, const std::string& method, float value,
                        const std::string& who) {
    if (method.empty()) return false;
    GameObject* o = boundTarget(world, target, method, who);
    if (!o) return false;
    // Taken before any handler runs: once one has destroyed the object, o must not be touched, so
    // the loop asks the world for this reference first on each pass.
    const ObjectRef self = o->ref();
    bool any = false;
    // Index loop and re-lookup: a handler may add components or destroy the object.
    for (size_t i = 0; world.get(self) && i < o->components().size(); ++i) {
        Component& c = *o->components()[i];
        // The float method is tried first, and a component that takes it is not called a second
        // time with the rounded value. Rounding goes to the nearest integer, halves away from
        // zero: 2.5 gives 3. The flag stands last so that an earlier success does not skip the
        // remaining components.
        any = c.callWithFloat(method, value) || c.call(method, int(std::lround(value))) || any;
    }
    if (!any) log::error("{}: no component on '{}' has a method '{}'", who, o->name(), method);
    return any;
}

void checkBound(const World& world, ObjectRef target, const std::string& method, const std::string& field,
                ContractReport& report) {
    // An optional binding left empty is valid; only a named method needs a target.
    if (method.empty()) return;
    const GameObject* o = world.get(target);
    if (!o) {
        report.breach(field + ": '" + method + "' has no target object (set " + field + "Target)");
        return;
    }
    if (!hasMethod(*o, method))
        report.breach(field + ": no component on '" + o->name() + "' has a method '" + method + "'");
}

}  // namespace rw

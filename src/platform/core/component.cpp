/*
 * Component keeps little state of its own and passes work on: the owning object leads to the
 * world, and the world to the engine and scheduler. Delayed calls and routines are filed under the
 * component's id, which is also the key for cancelling and querying them.
 */
#include "platform/core/component.hpp"

#include "platform/core/engine.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/log.hpp"
#include "platform/core/world.hpp"

namespace rw {

// Needs m_object, which GameObject::addComponent() sets after construction, so a component's
// constructor must not call this.
World& Component::world() const { return m_object->world(); }
Engine& Component::engine() const { return m_object->world().engine(); }

bool Component::isActiveAndEnabled() const { return m_enabled && m_object->activeInHierarchy(); }

void Component::setEnabled(bool on) {
    // Setting the same value again returns early, so the world hears only of real changes.
    if (m_enabled == on) return;
    m_enabled = on;
    world().enableChanged(*this);
}

bool Component::call(const std::string& method, int arg) {
    const MethodFn* fn = type().method(method);
    if (!fn) return false;
    (*fn)(*this, arg);
    return true;
}

bool Component::callWithFloat(const std::string& method, float arg) {
    const FloatMethodFn* fn = type().floatMethod(method);
    if (!fn) return false;
    (*fn)(*this, arg);
    return true;
}

void Component::invoke(const std::string& method, float delaySeconds) {
    // The name is checked now, so a misspelling is logged at the invoke call itself.
    if (!type().method(method)) {
        log::error("{}: invoke of unknown method '{}' on '{}'", type().name, method, m_object->name());
        return;
    }
    // The due time is absolute game time: at time 10 with a delay of 0.5 the call falls due at
    // 10.5.
    world().scheduler().invoke(m_id, method, engine().time().time + double(delaySeconds));
}

void Component::cancelInvoke() { world().scheduler().cancel(m_id); }
void Component::cancelInvoke(const std::string& method) { world().scheduler().cancel(m_id, method); }
bool Component::isInvoking(const std::string& method) const { return world().scheduler().pending(m_id, method); }
bool Component::isInvoking() const { return world().scheduler().pending(m_id); }

void Component::startRoutine(Routine routine) {
    // A routine of a component on an inactive object would never be resumed; refuse it as engines do.
    if (!m_object->activeInHierarchy()) {
        log::warn("{}: routine not started, '{}' is inactive", type().name, m_object->name());
        return;
    }
    world().scheduler().start(m_id, std::move(routine), engine().time());
}

void Component::stopAllRoutines() { world().scheduler().stopRoutines(m_id); }

}  // namespace rw

#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/core/component_pool.hpp"
#include "platform/core/contact.hpp"
#include "platform/core/routine.hpp"
#include "platform/core/type_info.hpp"

namespace rw {

class GameObject;
class World;
class Engine;
class Component;

/// Behaviour attached to a scene object. Lifecycle: awake and onEnable when created on an active object,
/// start before the first update, update every frame, fixedUpdate every physics step, lateUpdate after
/// update, onDisable and onDestroy on the way out. Contact callbacks arrive whether or not it is enabled.
class Component {
public:
    virtual ~Component() = default;
    virtual const TypeInfo& type() const = 0;

    static void* operator new(size_t size) { return detail::allocateComponent(size); }
    static void operator delete(void* p, size_t size) { detail::freeComponent(p, size); }

    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    virtual void update() {}
    virtual void fixedUpdate() {}
    virtual void lateUpdate() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}

    virtual void onTriggerEnter(const Contact&) {}
    virtual void onTriggerStay(const Contact&) {}
    virtual void onTriggerExit(const Contact&) {}
    virtual void onCollisionEnter(const Contact&) {}
    virtual void onCollisionStay(const Contact&) {}
    virtual void onCollisionExit(const Contact&) {}

    bool enabled() const { return m_enabled; }
    void setEnabled(bool on);
    /// Enabled and on an object that is active in the hierarchy.
    bool isActiveAndEnabled() const;

    GameObject& gameObject() const { return *m_object; }
    World& world() const;
    Engine& engine() const;
    uint64_t id() const { return m_id; }

    /// Calls a registered method of this component by name; false when the type has none of that name.
    bool call(const std::string& method, int arg = 0);
    /// Calls a registered float method of this component by name; false when the type has none of that name.
    bool callWithFloat(const std::string& method, float arg);

    /// Delayed call of one of this component's own methods, in game seconds.
    void invoke(const std::string& method, float delaySeconds);
    void cancelInvoke();
    void cancelInvoke(const std::string& method);
    bool isInvoking(const std::string& method) const;
    bool isInvoking() const;

    /// Runs the routine up to its first wait, then from the frame loop.
    void startRoutine(Routine routine);
    void stopAllRoutines();

private:
    friend class World;
    friend class GameObject;
    GameObject* m_object = nullptr;
    const TypeInfo* m_type = nullptr;  ///< type(), kept so look-ups by type make no virtual call
    uint64_t m_id = 0;
    bool m_enabled = true;
    bool m_awoken = false;
    bool m_started = false;
    bool m_enabledCalled = false;  ///< onEnable delivered and onDisable not yet
    bool m_pendingDestroy = false;
    bool m_objectActive = false;  ///< mirrors the object's activeInHierarchy, so the frame loop stays in cache
    uint32_t m_phaseSlot[3] = {UINT32_MAX, UINT32_MAX, UINT32_MAX};  ///< index in the world's update/fixed/late lists
};

}  // namespace rw

#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/engine_system.hpp"
#include "platform/core/scene_manager.hpp"
#include "platform/core/time.hpp"
#include "platform/core/type_slot.hpp"
#include "platform/core/type_info.hpp"
#include "platform/core/world.hpp"

namespace rw {

/// The engine: the world of objects, the clocks, the scene manager and the systems, stepped a frame at a time.
class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    World& world() { return m_world; }
    const World& world() const { return m_world; }
    Time& time() { return m_time; }
    const Time& time() const { return m_time; }
    SceneManager& scenes() { return m_scenes; }
    const SceneManager& scenes() const { return m_scenes; }
    TypeRegistry& types() { return m_types; }
    const TypeRegistry& types() const { return m_types; }

    /// Runs one frame of `realSeconds` of real time (see frame_loop.cpp for the order).
    void frame(float realSeconds);
    /// Called between the late update and the end of the frame (drawing reads the scene there).
    std::function<void()> onRender;

    /// Systems, one per type, stepped in the order they were added.
    template <class T>
    T& addSystem(std::unique_ptr<T> system) {
        T& ref = *system;
        slotOf(m_systemsByType, detail::typeSlot<T>()) = system.get();
        m_systems.push_back(std::move(system));
        return ref;
    }
    template <class T>
    T* system() const {
        const size_t slot = detail::typeSlot<T>();
        return slot < m_systemsByType.size() ? static_cast<T*>(m_systemsByType[slot]) : nullptr;
    }

    /// Application-wide services that are not stepped (store, device, ...), one per type, not owned.
    template <class T>
    void provide(T* service) { slotOf(m_services, detail::typeSlot<T>()) = service; }
    template <class T>
    T* service() const {
        const size_t slot = detail::typeSlot<T>();
        return slot < m_services.size() ? static_cast<T*>(m_services[slot]) : nullptr;
    }

    /// This engine's own instance of T, made on first use and gone with the engine (after its systems):
    /// state a module keeps per engine rather than per process — its libraries, its once-only reports — so
    /// two engines in one process share none of it.
    template <class T>
    T& local() const {
        std::shared_ptr<void>& slot = slotOf(m_locals, detail::typeSlot<T>());
        if (!slot) slot = std::make_shared<T>();
        return *static_cast<T*>(slot.get());
    }

private:
    template <class V>
    static typename V::reference slotOf(V& slots, size_t slot) {
        if (slot >= slots.size()) slots.resize(slot + 1);
        return slots[slot];
    }

    TypeRegistry m_types;
    Time m_time;
    World m_world;
    SceneManager m_scenes;
    double m_fixedAccumulator = 0;
    std::vector<std::unique_ptr<EngineSystem>> m_systems;
    // Indexed by detail::typeSlot<T>(); empty where this engine has nothing of that type.
    std::vector<EngineSystem*> m_systemsByType;
    std::vector<void*> m_services;
    mutable std::vector<std::shared_ptr<void>> m_locals;
};

}  // namespace rw

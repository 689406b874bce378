#pragma once
#include <cstdint>
#include <memory>

#include "platform/core/world.hpp"

namespace rw {

/// A weak reference to a component: reads as null once the component (or its object) is gone.
/// Class-wide `instance` fields of game components are kept this way.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(T* c) { *this = c; }  // NOLINT: assigning a component is the common case
    Weak& operator=(T* c) {
        m_live = c ? c->world().liveComponents() : std::weak_ptr<const LiveComponents>{};
        m_id = c ? c->id() : 0;
        return *this;
    }
    T* get() const {
        if (m_id == 0) return nullptr;
        const auto live = m_live.lock();
        if (!live) return nullptr;  // its world is gone
        const auto it = live->byId.find(m_id);
        return it == live->byId.end() ? nullptr : static_cast<T*>(it->second);
    }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    void reset() {
        m_live.reset();
        m_id = 0;
    }

private:
    std::weak_ptr<const LiveComponents> m_live;  // the world it was taken in: an id means nothing elsewhere
    uint64_t m_id = 0;
};

/// The single-instance rule of process-wide managers: the first instance keeps its object across scene
/// loads and wins; a later copy destroys its own object. Call from awake(); true when `self` is the instance.
template <class T>
bool claimSingleInstance(Weak<T>& instance, T* self) {
    T* current = instance.get();
    if (current && current != self) {
        self->world().destroy(self->gameObject());
        return false;
    }
    instance = self;
    self->world().keepAcrossLoads(*self->gameObject().root());
    return true;
}

}  // namespace rw

#pragma once
#include <cstdint>
#include <string>

#include "platform/core/world.hpp"

namespace rw {

/// World::find for a name a component asks for again every frame: the answer is kept until the world's
/// structure changes (an object made, destroyed, renamed, re-parented or switched on or off), so it is always
/// what find would say at that moment, without hashing the name each time.
class FoundByName {
public:
    explicit FoundByName(std::string name) : m_name(std::move(name)) {}

    const std::string& name() const { return m_name; }

    GameObject* in(World& world) {
        if (m_world == &world && m_version == world.structureVersion()) return world.get(m_found);
        GameObject* o = world.find(m_name);
        m_found = o ? o->ref() : ObjectRef{};
        m_world = &world;
        m_version = world.structureVersion();
        return o;
    }

private:
    std::string m_name;
    const World* m_world = nullptr;
    uint64_t m_version = 0;
    ObjectRef m_found;
};

}  // namespace rw

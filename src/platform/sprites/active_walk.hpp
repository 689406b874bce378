#pragma once
#include <vector>

#include "platform/core/world.hpp"

namespace rw {

/// Visits every object that is active in the hierarchy, depth first in creation and child order (the order
/// the toolkits draw in), skipping inactive subtrees and objects about to be destroyed.
template <class Fn>
void walkActive(World& world, GameObject& object, Fn& fn) {
    if (!object.activeInHierarchy() || object.pendingDestroy()) return;
    fn(object);
    for (ObjectRef child : object.children())
        if (GameObject* c = world.get(child)) walkActive(world, *c, fn);
}

template <class Fn>
void walkActive(World& world, Fn&& fn) {
    for (GameObject* root : world.roots()) walkActive(world, *root, fn);
}

/// What walkActive meets that a painter wants, with each one's place in the whole walk, walked again only when
/// the world's structure has changed: a play scene is mostly 3D objects a 2D painter passes over, and most
/// frames create, destroy, move in the tree or switch on and off nothing. `wanted` may look only at which
/// components an object has, never at their settings (those are read each frame).
class ActiveWalkCache {
public:
    struct Visit {
        GameObject* object;
        size_t walk;
    };

    template <class Wanted>
    const std::vector<Visit>& visits(World& world, Wanted&& wanted) {
        if (m_world != &world || m_version != world.structureVersion()) {
            m_visits.clear();
            size_t walk = 0;
            walkActive(world, [&](GameObject& o) {
                if (wanted(o)) m_visits.push_back({&o, walk});
                ++walk;
            });
            m_world = &world;
            m_version = world.structureVersion();
        }
        return m_visits;
    }

private:
    const World* m_world = nullptr;
    uint64_t m_version = 0;
    std::vector<Visit> m_visits;
};

}  // namespace rw

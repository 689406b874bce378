#pragma once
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

}  // namespace rw

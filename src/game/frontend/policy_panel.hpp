#pragma once
// The privacy-policy panel as both main menus handle it: shown at start until "Privacy" is 1.
#include "platform/core/object_ref.hpp"

namespace rw {
class KeyValueStore;
class World;
}  // namespace rw

class PolicyPanel {
public:
    /// 0 when absent: not yet accepted; 1: accepted or visited.
    static constexpr const char* privacyKey = "Privacy";

    /// "Privacy" 0 (or absent) shows the panel, 1 hides it; any other value leaves it as the scene placed it,
    /// so a corrupt value neither forces the panel on nor skips it for good.
    static void showUnlessAccepted(rw::World& world, const rw::KeyValueStore& store, rw::ObjectRef panel);
};

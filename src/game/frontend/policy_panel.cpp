/*
 * Sets the policy panel's visibility from the stored value, which is checked first: a value such
 * as 2 ends with an info line, and a missing panel is reported only for 0 or 1.
 */
#include "game/frontend/policy_panel.hpp"

#include "platform/core/log.hpp"
#include "platform/core/world.hpp"
#include "platform/store/key_value_store.hpp"

void PolicyPanel::showUnlessAccepted(rw::World& world, const rw::KeyValueStore& store, rw::ObjectRef panel) {
    const int privacy = store.getInt(privacyKey);
    if (privacy != 0 && privacy != 1) {
        rw::log::info("Privacy is {}; the policy panel stays as placed", privacy);
        return;
    }
    if (rw::GameObject* o = world.get(panel))
        o->setActive(privacy == 0);
    else
        rw::log::error("the privacy-policy panel is not set");
}

/*
 * Registers the marker's fields and a check that reports a breach, with the sprite library's own
 * reason, when the icon cannot be found.
 */
#include "platform/sprites/hud_marker.hpp"

#include "platform/sprites/sprite_library.hpp"

namespace rw {

void HudMarker::describe(TypeBuilder<HudMarker>& t) {
    t.field("icon", &HudMarker::icon).field("color", &HudMarker::color).field("offset", &HudMarker::offset).field("hide", &HudMarker::hide);
    t.check([](const HudMarker& m, ContractReport& r) {
        const std::string why = spriteLibraryOf(m.engine()).whyMissing(m.icon);
        if (!why.empty()) r.breach("icon: " + why);
    });
}

}  // namespace rw

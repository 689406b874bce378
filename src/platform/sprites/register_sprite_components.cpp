/*
 * Adds the sprite toolkit's component types to the registry it is handed, in one call, so that the
 * caller needs no header of any single component; it keeps no state of its own.
 */
#include "platform/sprites/register_sprite_components.hpp"

#include "platform/sprites/hud_marker.hpp"
#include "platform/sprites/hud_marker_manager.hpp"
#include "platform/sprites/joystick.hpp"
#include "platform/sprites/sprite.hpp"
#include "platform/sprites/sprite_button.hpp"
#include "platform/sprites/sprite_camera.hpp"
#include "platform/sprites/sprite_label.hpp"

namespace rw {

void registerSpriteComponents(TypeRegistry& types) {
    types.add<SpriteCamera>();
    types.add<Sprite>();
    types.add<SpriteLabel>();
    types.add<SpriteButton>();
    types.add<Joystick>();
    types.add<HudMarker>();
    types.add<HudMarkerManager>();
}

}  // namespace rw

#pragma once

namespace rw {

class TypeRegistry;

/// Sprite toolkit types for scene files: SpriteCamera, Sprite, SpriteLabel, SpriteButton, Joystick,
/// HudMarker, HudMarkerManager.
void registerSpriteComponents(TypeRegistry& types);

}  // namespace rw

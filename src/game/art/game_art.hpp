#pragma once
// The game's own pictures: what names its levels and vehicles, drawn with the sprite toolkit's shapes and
// added to its standard collections at start-up.
#include "platform/sprites/sprite_collection.hpp"

namespace rw {
class SpriteLibrary;
}

namespace gameart {

/// "mission": the briefing panel, its OK button and one picture per level, "1" .. "8".
rw::SpriteCollection missionArt();
/// "menu": the toolkit's menu pieces with the vehicle cards, "card_1" .. "card_4", "card_drill_3", "card_drill_4".
rw::SpriteCollection menuArt();

/// Puts the game's collections into the standard library, once; later calls do nothing.
void addGameArt();

}  // namespace gameart

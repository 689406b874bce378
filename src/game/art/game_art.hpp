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

/// Puts the game's collections into a library that holds the toolkit's standard ones. The game registers it
/// as content of its types, so each engine's library gets it once.
void addGameArt(rw::SpriteLibrary& library);

}  // namespace gameart

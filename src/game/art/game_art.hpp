#pragma once
// The game's own art: the pictures, models and clips that name its levels, vehicles and machines, made with
// the platform's toolkits and added to their standard libraries at start-up.
#include "platform/sprites/sprite_collection.hpp"

namespace rw {
class SpriteLibrary;
}

namespace gameart {

/// "mission": the briefing panel, its OK button and one picture per level, "1" .. "8".
rw::SpriteCollection missionArt();
/// "hud": the toolkit's HUD pieces with the machines' tool buttons "drill", "cutter", "tipper".
rw::SpriteCollection hudArt();
/// "menu": the toolkit's menu pieces with the vehicle cards, "card_1" .. "card_4", "card_drill_3", "card_drill_4".
rw::SpriteCollection menuArt();

/// Puts the game's collections into the standard sprite library and its vehicles, machines and their clips into
/// the model and clip libraries, once; later calls do nothing.
void addGameArt();

}  // namespace gameart

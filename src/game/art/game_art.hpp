#pragma once
// The game's own art: the pictures, models and clips that name its levels, vehicles and machines, made with
// the platform's toolkits and added to their standard libraries at start-up.
#include "platform/sprites/sprite_collection.hpp"

namespace rw {
class AnimationLibrary;
class ModelLibrary;
class SpriteLibrary;
class TypeRegistry;
}

namespace gameart {

/// "mission": the briefing panel, its OK button and one picture per level, "1" .. "8".
rw::SpriteCollection missionArt();
/// "hud": the toolkit's HUD pieces with the machines' tool buttons "drill", "cutter", "tipper".
rw::SpriteCollection hudArt();
/// "menu": the toolkit's menu pieces with the vehicle cards, "card_1" .. "card_4", "card_drill_3", "card_drill_4".
rw::SpriteCollection menuArt();

/// Puts the game's collections into a sprite library that holds the toolkit's standard ones.
void addGameArt(rw::SpriteLibrary& library);
/// Puts the game's vehicles and machines into a model library, and their clips into a clip library.
void addGameModels(rw::ModelLibrary& library);
void addGameClips(rw::AnimationLibrary& library);
/// Registers the three as content of the game's types, so each engine's libraries get them once.
void registerGameArt(rw::TypeRegistry& types);

}  // namespace gameart

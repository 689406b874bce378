#pragma once
// For the game's tests that spawn or draw its own art (its vehicles and machines, the HUD's tool buttons) in
// the platform's scenes and libraries: the engine's libraries learn it as they do when the game registers its
// types.
#include "game/art/game_art.hpp"
#include "platform/core/engine.hpp"

namespace rw::test {

inline void useGameArt(Engine& engine) { gameart::registerGameArt(engine.types()); }

}  // namespace rw::test

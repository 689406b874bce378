#include "game/art/game_art.hpp"

#include "platform/sprites/sprite_library.hpp"

namespace gameart {

void addGameArt(rw::SpriteLibrary& library) {
    library.add(missionArt());
    library.add(menuArt());
}

}  // namespace gameart

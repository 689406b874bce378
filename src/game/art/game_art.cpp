#include "game/art/game_art.hpp"

#include "platform/sprites/sprite_library.hpp"

namespace gameart {

void addGameArt() {
    static const bool added = [] {
        rw::SpriteLibrary& library = rw::SpriteLibrary::standard();
        library.add(missionArt());
        library.add(menuArt());
        return true;
    }();
    (void)added;
}

}  // namespace gameart

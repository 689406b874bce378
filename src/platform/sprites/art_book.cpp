/*
 * Hands the library the seven standard collections one after another, each made by its own
 * function, so a new collection needs a line here.
 */
#include "platform/sprites/art_book.hpp"

#include "platform/sprites/art_collections.hpp"
#include "platform/sprites/sprite_library.hpp"

namespace rw {

void addStandardArt(SpriteLibrary& library) {
    library.add(art::hudArt());
    library.add(art::dialogArt());
    library.add(art::menuArt());
    library.add(art::briefingArt());
    library.add(art::uiArt());
    library.add(art::markerArt());
    library.add(art::joystickArt());
}

}  // namespace rw

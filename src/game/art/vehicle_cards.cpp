#include "game/art/game_art.hpp"

#include "game/art/vehicle_pictures.hpp"
#include "platform/sprites/art_collections.hpp"
#include "platform/sprites/art_style.hpp"

namespace gameart {

rw::SpriteCollection menuArt() {
    using rw::art::pictureCard;
    rw::SpriteCollection c = rw::art::menuArt();
    c.add("card_1", pictureCard(vehicle::drillTruck({1, 0, 0, 1})));
    c.add("card_2", pictureCard(vehicle::drillTruck({0.14f, 0.18f, 0, 1})));
    c.add("card_3", pictureCard(vehicle::roadTruck({0, 0, 1, 1})));
    c.add("card_4", pictureCard(vehicle::roadTruck({1, 235.f / 255, 4.f / 255, 1})));
    // The mission's choices 3 and 4 drive the drilling truck in blue and yellow (cards 3 and 4 are the free
    // drive's road trucks).
    c.add("card_drill_3", pictureCard(vehicle::drillTruck({0, 0, 1, 1})));
    c.add("card_drill_4", pictureCard(vehicle::drillTruck({1, 235.f / 255, 4.f / 255, 1})));
    return c;
}

}  // namespace gameart

/*
 * Draws one picture for each of the levels 1 to 8, plus the panel and the confirm button that go
 * with them, and returns them as one collection. Each picture is painted from back to front:
 * landscape, road, site props, the level's vehicle, then the number badge and the frame. Level
 * pictures are named by the bare number.
 */
#include <string>

#include "platform/sprites/art_collections.hpp"
#include "platform/sprites/art_icons.hpp"
#include "platform/sprites/art_style.hpp"
#include "platform/sprites/art_vehicles.hpp"

namespace rw::art {
namespace {

// The vehicle each level is played with, as the level set-up chooses it.
VectorPicture levelVehicle(int level) {
    switch (level) {
        case 1:
        case 2: return vehicle::drillTruck({0.95f, 0.55f, 0.1f, 1});
        case 3: return vehicle::suv({0.2f, 0.45f, 0.85f, 1});
        case 5:
        case 6: return vehicle::mixerTruck({0.85f, 0.2f, 0.15f, 1});
        // Levels 4, 7 and 8 end up here, and so would a level added later without a case of its
        // own.
        default: return vehicle::roadTruck({0.95f, 0.75f, 0.1f, 1});
    }
}

VectorPicture missionPicture(int level) {
    VectorPicture p({360, 220});
    p.rect({0, 0}, {360, 220}, 22, Fill::gradient(sky.top, sky.bottom));
    p.polygon({{0, 150}, {90, 120}, {200, 140}, {290, 112}, {360, 130}, {360, 220}, {0, 220}}, Fill::gradient(earth.top, earth.bottom));
    p.rect({0, 176}, {360, 204}, 0, Fill::solid({0.27f, 0.28f, 0.30f, 1}));
    // Six dashes of 26 units, starting at 20 and then every 60; the last runs from 320 to 346 and
    // stays inside the picture.
    for (float x = 20; x < 360; x += 60) p.line({x, 190}, {x + 26, 190}, 4, Fill::solid({1, 0.85f, 0.2f, 1}));
    // A cone and a barrier: it is a building site.
    p.polygon({{304, 176}, {316, 140}, {328, 176}}, Fill::solid({1, 0.45f, 0.05f, 1}));
    p.line({308, 164}, {324, 164}, 5, Fill::solid(white));
    p.add(levelVehicle(level), {86, 92});
    // The badge's shadow is 4 units lower and 2 larger in radius than the disc, so a soft rim
    // remains visible below it.
    p.circle({58, 58}, 42, Fill::solid(shade).blurred(4));
    p.circle({58, 54}, 40, Fill::gradient(amber.top, amber.bottom));
    p.ring({58, 54}, 40, 5, Fill::solid(ink));
    p.digits(std::to_string(level), {58, 54}, 40, 10, Fill::solid(white));
    // Stroked last so the outline lies over the ground and road, which run right to the picture's
    // edges.
    p.rect({0, 0}, {360, 220}, 22, Fill::solid(ink).stroked(5));
    return p;
}

}  // namespace

SpriteCollection missionArt() {
    SpriteCollection c("mission", 100);
    for (int level = 1; level <= 8; ++level) c.add(std::to_string(level), missionPicture(level));
    c.add("panel", panel({300, 300}, 40, slate, {1, 0.8f, 0.3f, 0.8f}), {64, 64, 64, 64});
    // The button is kept in a variable because the check mark has to be added before it goes into
    // the collection.
    VectorPicture ok = pillButton({200, 90}, 32, green);
    addIcon(ok, icon::check(), {100, 43}, 52);
    c.add("ok", ok);
    return c;
}

}  // namespace rw::art

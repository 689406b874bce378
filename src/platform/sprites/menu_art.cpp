/*
 * Builds the menu's sprites as vector pictures: a landscape backdrop, a title plate, round icon
 * buttons, numbered level tiles and the overlays that go on them. Private helpers layer the
 * shapes, later ones covering earlier ones, and menuArt gathers the results under their names. The
 * tile, its lock and its highlight each carry their own sizes, so a change to one has to be
 * matched in the others.
 */
#include <string>

#include "platform/sprites/art_collections.hpp"
#include "platform/sprites/art_icons.hpp"
#include "platform/sprites/art_style.hpp"

namespace rw::art {
namespace {

VectorPicture backdrop() {
    VectorPicture p({320, 180});
    p.rect({0, 0}, {320, 120}, 0, Fill::gradient(sky.top, sky.bottom));
    // The hills' upper edge never drops below the sky's end at y = 120, so no gap opens between
    // them.
    p.polygon({{0, 120}, {60, 84}, {130, 110}, {210, 70}, {320, 104}, {320, 180}, {0, 180}}, Fill::gradient({0.50f, 0.68f, 0.36f, 1}, {0.30f, 0.46f, 0.22f, 1}));
    p.polygon({{120, 180}, {150, 118}, {170, 118}, {200, 180}}, Fill::solid({0.28f, 0.29f, 0.31f, 1}));
    // Each dash is 8 long, and the gaps grow from 10 to 12 towards the bottom, which suggests
    // perspective.
    for (float y : {128.f, 146.f, 166.f}) p.line({160, y}, {160, y + 8}, 3, Fill::solid({1, 0.85f, 0.2f, 1}));
    p.circle({270, 34}, 18, Fill::solid({1, 0.95f, 0.7f, 1}).blurred(4));
    return p;
}

VectorPicture levelTile(int level) {
    VectorPicture p = pillButton({150, 150}, 28, amber);
    const std::string n = std::to_string(level);
    // The blurred shade goes first, 4 units lower than the white digits, so it shows as a shadow
    // beneath them.
    p.digits(n, {75, 79}, 64, 15, Fill::solid(shade).blurred(2));
    p.digits(n, {75, 75}, 64, 13, Fill::solid(white));
    return p;
}

// Dims the tile and hangs a small lock on its bottom-right corner, so the tile's number still reads through.
VectorPicture lockOverlay() {
    VectorPicture p({150, 150});
    p.rect({3, 2}, {147, 145}, 28, Fill::solid({0.05f, 0.07f, 0.1f, 0.45f}));
    p.rect({90, 90}, {142, 142}, 16, Fill::solid({0.05f, 0.07f, 0.1f, 0.8f}));
    addIcon(p, icon::lock(), {116, 115}, 40);
    return p;
}

// The outline runs 158 units wide against the tile's 150, so centred on a tile it surrounds the
// edge and leaves the number clear.
VectorPicture highlight() {
    VectorPicture p({170, 170});
    p.rect({6, 6}, {164, 164}, 34, Fill::solid({1, 0.9f, 0.3f, 0.9f}).stroked(8).blurred(3));
    return p;
}

}  // namespace

SpriteCollection menuArt() {
    SpriteCollection c("menu", 100);
    c.add("background", backdrop());
    c.add("title_plate", pillButton({400, 110}, 40, amber), {48, 40, 48, 40});
    c.add("play", roundButton(200, green, icon::play()));
    c.add("rate", roundButton(128, amber, star(true)));
    c.add("fun", roundButton(128, blue, icon::grid()));
    c.add("settings", roundButton(112, slate, icon::gear()));
    c.add("exit", roundButton(112, red, icon::power()));
    c.add("privacy", roundButton(112, slate, icon::shield()));
    c.add("back", roundButton(112, slate, icon::back()));
    c.add("arrow_left", roundButton(112, slate, icon::steer(true)));
    c.add("arrow_right", roundButton(112, slate, icon::steer(false)));
    c.add("yes", roundButton(112, green, icon::check()));
    c.add("no", roundButton(112, red, icon::close()));
    // Yields "level_1" to "level_8"; the number in the name is the one painted on the tile.
    for (int level = 1; level <= 8; ++level) c.add("level_" + std::to_string(level), levelTile(level));
    c.add("lock", lockOverlay());
    c.add("highlight", highlight());
    c.add("quit_panel", panel({240, 240}, 36, slate, {1, 1, 1, 0.4f}), {56, 56, 56, 56});
    return c;
}

}  // namespace rw::art

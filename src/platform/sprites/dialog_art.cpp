/*
 * Builds the dialog sprites as vector pictures: a panel, two header plates, stretchable buttons,
 * round icon buttons and a filled and an empty star. Private helpers layer the shapes that the
 * shared style functions do not provide, later shapes covering earlier ones, and dialogArt gathers
 * everything under the names by which the sprites are looked up.
 */
#include "platform/sprites/art_collections.hpp"
#include "platform/sprites/art_icons.hpp"
#include "platform/sprites/art_style.hpp"

namespace rw::art {
namespace {

// Stacks a shade copy 3 units lower, a full-size ink copy as the rim, and the coloured face. The
// face is scaled by 0.84 and moved by 8, which keeps the middle in place: 8 + 50 * 0.84 = 50. Only
// the face colour depends on `filled`, so both stars have the same outline.
VectorPicture goldStar(bool filled) {
    VectorPicture p({100, 100});
    const VectorPicture shape = star(true);
    p.add(shape.recoloured(shade, 3), {0, 3});
    p.add(shape.recoloured(ink), {0, 0});
    p.add(filled ? shape.recoloured({1, 0.8f, 0.15f, 1}) : shape.recoloured({0.35f, 0.38f, 0.44f, 1}), {8, 8}, 0.84f);
    return p;
}

// The shade reaches down to 70 while the face stops at 64, leaving a shadow below; the ink outline
// comes last so that the gradient cannot cover it.
VectorPicture ribbon() {
    VectorPicture p({200, 72});
    p.rect({2, 6}, {198, 70}, 18, Fill::solid(shade).blurred(3));
    p.rect({2, 2}, {198, 64}, 18, Fill::gradient(amber.top, amber.bottom));
    p.rect({2, 2}, {198, 64}, 18, Fill::solid(ink).stroked(3));
    return p;
}

// A title plate that announces an advert: the video sign at its left end, room for a caption across the rest.
VectorPicture advertRibbon() {
    VectorPicture p({420, 120});
    p.rect({4, 10}, {416, 116}, 30, Fill::solid(shade).blurred(3));
    p.rect({4, 4}, {416, 108}, 30, Fill::gradient(green.top, green.bottom));
    p.rect({4, 4}, {416, 108}, 30, Fill::solid(ink).stroked(3));
    addIcon(p, icon::video(), {60, 56}, 60);
    return p;
}

}  // namespace

SpriteCollection dialogArt() {
    SpriteCollection c("dialogs", 100);
    c.add("panel", panel({240, 240}, 36, slate, {1, 1, 1, 0.4f}), {56, 56, 56, 56});
    c.add("header", ribbon(), {34, 30, 34, 30});
    c.add("advert_header", advertRibbon());
    // The four colours share size, radius and borders, so swapping one for another leaves a layout
    // unchanged.
    c.add("button_green", pillButton({200, 84}, 30, green), {38, 34, 38, 34});
    c.add("button_red", pillButton({200, 84}, 30, red), {38, 34, 38, 34});
    c.add("button_amber", pillButton({200, 84}, 30, amber), {38, 34, 38, 34});
    c.add("button_blue", pillButton({200, 84}, 30, blue), {38, 34, 38, 34});
    c.add("resume", roundButton(112, green, icon::play()));
    c.add("replay", roundButton(112, amber, icon::replay()));
    c.add("menu", roundButton(112, blue, icon::home()));
    c.add("next", roundButton(112, green, icon::next()));
    c.add("rate", roundButton(112, amber, star(true)));
    c.add("close", roundButton(84, red, icon::close()));
    c.add("free", roundButton(112, blue, icon::wheel()));
    c.add("badge_complete", roundButton(168, green, icon::trophy()));
    c.add("badge_over", roundButton(168, red, icon::clock()));
    c.add("badge_paused", roundButton(168, blue, icon::pause()));
    c.add("video_offer", roundButton(150, green, icon::video()));
    c.add("no_network", roundButton(150, red, icon::info()));
    c.add("star", goldStar(true));
    c.add("star_empty", goldStar(false));
    return c;
}

}  // namespace rw::art

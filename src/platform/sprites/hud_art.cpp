/*
 * Builds the driving HUD's sprites: round buttons, two pedals and a timer plate. The drawing is
 * split from the collection, so hudArt only creates an empty one and addHudPieces fills whichever
 * collection it is given.
 */
#include "platform/sprites/art_collections.hpp"
#include "platform/sprites/art_icons.hpp"
#include "platform/sprites/art_style.hpp"

namespace rw::art {
namespace {

VectorPicture pedalButton(bool brake) {
    const Vec2 size(112, 150);
    VectorPicture p = pillButton(size, 22, brake ? red : green);
    addIcon(p, icon::pedal(brake), {56, 73}, 84);
    return p;
}

// The amber disc spans x from 40 - 26 = 14 to 66, which lies inside the left border of 80 given
// when the plate is added, so stretching leaves the clock undistorted.
VectorPicture timerPlate() {
    VectorPicture p = panel({260, 76}, 36, slate, {1, 1, 1, 0.35f});
    p.circle({40, 38}, 26, Fill::gradient(amber.top, amber.bottom));
    addIcon(p, icon::clock(), {40, 38}, 36);
    return p;
}

}  // namespace

SpriteCollection hudArt() {
    SpriteCollection c("hud", 100);
    addHudPieces(c);
    return c;
}

void addHudPieces(SpriteCollection& c) {
    c.add("pause", roundButton(104, blue, icon::pause()));
    c.add("camera", roundButton(104, blue, icon::camera()));
    c.add("watch_video", roundButton(116, green, icon::video()));
    c.add("steer_left", roundButton(128, slate, icon::steer(true)));
    c.add("steer_right", roundButton(128, slate, icon::steer(false)));
    c.add("wheel", roundButton(160, slate, icon::wheel()));
    c.add("accelerator", pedalButton(false));
    c.add("brake", pedalButton(true));
    c.add("timer", timerPlate(), {80, 30, 40, 30});
}

}  // namespace rw::art

/*
 * Builds two sprite collections from vector shapes, one for the HUD markers and one for the
 * on-screen stick. The names given here are the ones other code asks for as collection and name,
 * such as markers/pointer_0 or joystick/base, so renaming a picture means changing those defaults
 * too.
 */
#include <cmath>
#include <string>

#include "platform/sprites/art_collections.hpp"
#include "platform/sprites/art_style.hpp"

namespace rw::art {
namespace {

// Marker art is white so each marker's colour tints it; the dark parts stay dark under any tint.
VectorPicture pin() {
    VectorPicture p({64, 84});
    VectorPicture body({64, 84});
    body.circle({32, 30}, 26, Fill::solid(white));
    body.polygon({{9, 42}, {55, 42}, {32, 82}}, Fill::solid(white));
    // One silhouette is laid down three times: a shadow 2 units lower, a full-size dark copy, and
    // the white one at 0.89 scale so the dark copy shows around it as an outline. The offset
    // centres the smaller copy across: (64 - 64 * 0.89) / 2 is about 3.5.
    p.add(body.recoloured(shade, 3), {0, 2});
    p.add(body.recoloured(ink), {0, 0});
    p.add(body, {3.5f, 3.8f}, 0.89f);
    p.circle({32, 30}, 11, Fill::solid(ink));
    return p;
}

VectorPicture pointer(int direction) {
    VectorPicture p({48, 48});
    // Sixteen steps of 22.5 degrees with y pointing down, so direction 4 is 90 degrees and points
    // down, matching the numbering in MarkerPlacement.
    const float a = glm::radians(22.5f * float(direction));
    const Vec2 d(std::cos(a), std::sin(a)), n(-d.y, d.x), c(24, 24);
    // Tip, back corner, notch, back corner. For direction 0 these are (44, 24), (10, 40), (18, 24)
    // and (10, 8).
    const std::vector<Vec2> tri = {c + d * 20.f, c - d * 14.f + n * 16.f, c - d * 6.f, c - d * 14.f - n * 16.f};
    p.polygon(tri, Fill::solid(ink).stroked(4));
    p.polygon(tri, Fill::solid(white));
    return p;
}

}  // namespace

SpriteCollection markerArt() {
    SpriteCollection c("markers", 100);
    c.add("pin", pin());
    VectorPicture ring({64, 64});
    ring.ring({32, 32}, 24, 8, Fill::solid(white));
    c.add("ring", ring);
    for (int d = 0; d < 16; ++d) c.add("pointer_" + std::to_string(d), pointer(d));
    return c;
}

SpriteCollection joystickArt() {
    SpriteCollection c("joystick", 100);
    VectorPicture base({200, 200});
    base.circle({100, 100}, 96, Fill::solid({0.05f, 0.07f, 0.1f, 0.45f}));
    base.ring({100, 100}, 92, 6, Fill::solid({1, 1, 1, 0.7f}));
    for (int i = 0; i < 4; ++i) {
        // Arrowheads point right, down, left and up in turn; the first has its tip at (182, 100).
        const float a = glm::radians(90.f * float(i));
        const Vec2 d(std::cos(a), std::sin(a)), n(-d.y, d.x), tip = Vec2(100) + d * 82.f;
        base.polygon({tip, tip - d * 14.f + n * 12.f, tip - d * 14.f - n * 12.f}, Fill::solid({1, 1, 1, 0.7f}));
    }
    c.add("base", base);
    VectorPicture knob({100, 100});
    knob.circle({50, 53}, 44, Fill::solid(shade).blurred(4));
    knob.circle({50, 50}, 44, Fill::gradient(amber.top, amber.bottom));
    knob.ring({50, 50}, 42, 5, Fill::solid(ink));
    knob.arc({50, 50}, 32, 6, 200, 320, Fill::solid(gloss));
    c.add("knob", knob);
    return c;
}

}  // namespace rw::art

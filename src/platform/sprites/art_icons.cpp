/*
 * Builds each icon as a vector picture from a few shapes with fixed coordinates. Every icon
 * function starts from an empty 100 x 100 box, adds its shapes and returns the picture by value,
 * so calls share nothing but the white fill. The order of the shapes matters: those filled with
 * Fill::cut() come after the white body they open up. Scaling, shadow and tint are left to
 * addIcon().
 */
#include "platform/sprites/art_icons.hpp"

#include <cmath>

#include "platform/sprites/art_style.hpp"

namespace rw::art::icon {
namespace {

// addIcon() uses an icon unchanged when the tint equals `white`, so the icons have to be painted
// in that same colour.
const Fill W = Fill::solid(white);

VectorPicture box() { return VectorPicture({100, 100}); }

}  // namespace

// Steps back from the tip by `size` along the direction, then 0.7 of `size` to either side. Tip
// (10, 50), direction (-1, 0) and size 32 give the back corners (42, 27.6) and (42, 72.4). `dir`
// may have any length but zero, which cannot be normalised.
std::vector<Vec2> arrowHead(Vec2 tip, Vec2 dir, float size) {
    const Vec2 d = glm::normalize(dir), n(-d.y, d.x);
    return {tip, tip - d * size + n * size * 0.7f, tip - d * size - n * size * 0.7f};
}

VectorPicture pause() {
    auto p = box();
    p.rect({24, 16}, {42, 84}, 6, W);
    p.rect({58, 16}, {76, 84}, 6, W);
    return p;
}

VectorPicture play() {
    auto p = box();
    p.polygon({{28, 14}, {84, 50}, {28, 86}}, W);
    return p;
}

VectorPicture replay() {
    auto p = box();
    p.arc({50, 52}, 32, 12, -60, 230, W);
    p.polygon(arrowHead({70, 10}, {1, 0.35f}, 22), W);
    return p;
}

VectorPicture home() {
    auto p = box();
    p.polygon({{50, 10}, {92, 48}, {80, 48}, {80, 88}, {20, 88}, {20, 48}, {8, 48}}, W);
    // The door ends at y 88 like the walls, so it is open at the bottom.
    p.rect({42, 60}, {58, 88}, 3, Fill::cut());
    return p;
}

VectorPicture next() {
    auto p = box();
    p.polyline({{22, 16}, {54, 50}, {22, 84}}, 13, W);
    p.polyline({{50, 16}, {82, 50}, {50, 84}}, 13, W);
    return p;
}

VectorPicture back() {
    auto p = box();
    // The shaft stops at x 34, inside the head, which reaches back to x 42; the overlap leaves no
    // gap between them.
    p.line({84, 50}, {34, 50}, 13, W);
    p.polygon(arrowHead({10, 50}, {-1, 0}, 32), W);
    return p;
}

VectorPicture close() {
    auto p = box();
    p.line({20, 20}, {80, 80}, 14, W);
    p.line({80, 20}, {20, 80}, 14, W);
    return p;
}

VectorPicture check() {
    auto p = box();
    p.polyline({{14, 52}, {40, 78}, {88, 22}}, 14, W);
    return p;
}

VectorPicture lock() {
    auto p = box();
    // The half circle of radius 22 around x 50 ends at x 28 and 72, where the two legs take over.
    // They run down to y 48, 2 points into the body.
    p.arc({50, 40}, 22, 10, 180, 360, W);
    p.line({28, 40}, {28, 48}, 10, W);
    p.line({72, 40}, {72, 48}, 10, W);
    p.rect({16, 46}, {84, 92}, 8, W);
    p.circle({50, 64}, 7, Fill::cut());
    p.line({50, 66}, {50, 80}, 6, Fill::cut());
    return p;
}

VectorPicture gear() {
    auto p = box();
    std::vector<Vec2> pts;
    // Points stand 7.5 degrees apart and change radius after every three: 0 to 2 lie at 46, 3 to 5
    // at 34. Six points make a tooth and a gap, so 48 give eight teeth. Another point count must
    // stay a multiple of six, with the angle step to match.
    for (int i = 0; i < 48; ++i) {
        const float a = glm::radians(7.5f * float(i) + 3.75f);
        const float r = (i / 3) % 2 == 0 ? 46.f : 34.f;
        pts.push_back(Vec2(50, 50) + Vec2(std::cos(a), std::sin(a)) * r);
    }
    p.polygon(pts, W);
    p.circle({50, 50}, 15, Fill::cut());
    return p;
}

VectorPicture music() {
    auto p = box();
    p.circle({30, 76}, 14, W);
    p.circle({74, 66}, 14, W);
    p.line({41, 76}, {41, 18}, 8, W);
    p.line({85, 66}, {85, 10}, 8, W);
    // The beam runs from x 37 to 89, the outer edges of the two stems, which are 8 wide and
    // centred on 41 and 85.
    p.polygon({{37, 14}, {89, 4}, {89, 22}, {37, 32}}, W);
    return p;
}

VectorPicture speaker() {
    auto p = box();
    p.polygon({{8, 38}, {28, 38}, {52, 14}, {52, 86}, {28, 62}, {8, 62}}, W);
    p.arc({52, 50}, 18, 8, -50, 50, W);
    p.arc({52, 50}, 34, 8, -50, 50, W);
    return p;
}

VectorPicture vibration() {
    auto p = box();
    p.rect({34, 10}, {66, 90}, 8, W);
    p.rect({40, 18}, {60, 76}, 3, Fill::cut());
    p.polyline({{22, 26}, {14, 38}, {22, 50}, {14, 62}, {22, 74}}, 6, W);
    p.polyline({{78, 26}, {86, 38}, {78, 50}, {86, 62}, {78, 74}}, 6, W);
    return p;
}

VectorPicture camera() {
    auto p = box();
    p.rect({34, 18}, {62, 32}, 4, W);
    p.rect({8, 28}, {92, 84}, 10, W);
    p.circle({50, 56}, 22, Fill::cut());
    // Drawn after the larger cut circle, which leaves an open ring 9 points wide around the lens.
    p.circle({50, 56}, 13, W);
    p.polyline({{70, 8}, {84, 8}, {84, 20}}, 5, W);  // the "switch" corner arrow
    return p;
}

VectorPicture video() {
    auto p = box();
    p.rect({6, 18}, {94, 82}, 12, W);
    p.polygon({{38, 32}, {68, 50}, {38, 68}}, Fill::cut());
    return p;
}

VectorPicture clock() {
    auto p = box();
    p.ring({50, 54}, 36, 10, W);
    p.line({50, 54}, {50, 32}, 8, W);
    p.line({50, 54}, {66, 62}, 8, W);
    p.rect({40, 4}, {60, 14}, 3, W);
    return p;
}

VectorPicture shield() {
    auto p = box();
    p.polygon({{50, 6}, {88, 20}, {84, 56}, {50, 94}, {16, 56}, {12, 20}}, W);
    p.polyline({{32, 50}, {46, 64}, {70, 36}}, 9, Fill::cut());
    return p;
}

VectorPicture grid() {
    auto p = box();
    // Tiles of 36 at 10 and 54 end at 46 and 90: a gap of 8 between them and a margin of 10
    // around.
    for (Vec2 at : {Vec2(10, 10), Vec2(54, 10), Vec2(10, 54), Vec2(54, 54)}) p.rect(at, at + Vec2(36), 8, W);
    return p;
}

VectorPicture power() {
    auto p = box();
    // The arc covers 280 degrees; the 80 left open are centred on the top, where the bar passes
    // through.
    p.arc({50, 54}, 34, 11, -50, 230, W);
    p.line({50, 8}, {50, 50}, 11, W);
    return p;
}

VectorPicture pedal(bool brake) {
    auto p = box();
    if (brake) {
        p.rect({14, 24}, {86, 86}, 12, W);
        for (float y : {38.f, 54.f, 70.f}) p.line({26, y}, {74, y}, 5, Fill::cut());
    } else {
        p.rect({28, 6}, {72, 94}, 12, W);
        for (float y : {22.f, 38.f, 54.f, 70.f}) p.line({38, y}, {62, y}, 5, Fill::cut());
    }
    return p;
}

VectorPicture steer(bool left) {
    auto p = box();
    // The two shapes mirror each other about x 50 (12 and 88, 78 and 22, 66 and 34), so a change
    // to one needs the same in the other.
    if (left) p.polygon({{12, 50}, {78, 12}, {66, 50}, {78, 88}}, W);
    else p.polygon({{88, 50}, {22, 12}, {34, 50}, {22, 88}}, W);
    return p;
}

VectorPicture wheel() {
    auto p = box();
    p.ring({50, 50}, 38, 12, W);
    p.circle({50, 50}, 11, W);
    // The spokes end about 36 points from the centre, within the ring's band around radius 38, so
    // their ends do not show outside it.
    p.line({50, 50}, {14, 44}, 9, W);
    p.line({50, 50}, {86, 44}, 9, W);
    p.line({50, 50}, {50, 86}, 9, W);
    return p;
}

VectorPicture trophy() {
    auto p = box();
    p.polygon({{24, 10}, {76, 10}, {72, 44}, {58, 58}, {42, 58}, {28, 44}}, W);
    p.arc({24, 28}, 13, 6, 90, 270, W);
    p.arc({76, 28}, 13, 6, -90, 90, W);
    p.rect({44, 56}, {56, 76}, 2, W);
    p.rect({28, 76}, {72, 92}, 4, W);
    return p;
}

VectorPicture info() {
    auto p = box();
    p.circle({50, 22}, 9, W);
    p.rect({41, 38}, {59, 88}, 5, W);
    return p;
}

}  // namespace rw::art::icon

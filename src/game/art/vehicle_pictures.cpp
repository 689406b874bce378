/*
 * Draws side views of the vehicles, facing right, on a 200 by 110 picture whose y axis points
 * down. Shapes are painted in call order and later ones cover earlier ones, so each picture goes
 * from the load or body to the wheels. The trucks share the same cab and wheel helpers and differ
 * in what stands on the bed. The caller picks the body colour, and menuArt() turns some of the
 * pictures into cards.
 */
#include "game/art/vehicle_pictures.hpp"

#include <cmath>

#include "platform/sprites/art_style.hpp"

namespace gameart::vehicle {
namespace {

using namespace rw;
using namespace rw::art;

// Alpha is left alone, so a shaded colour stays as opaque as its source.
Color darker(Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }
Fill bodyFill(Color c) { return Fill::gradient(c, darker(c, 0.62f)); }
const Fill glass = Fill::gradient({0.75f, 0.90f, 1.0f, 1}, {0.35f, 0.55f, 0.75f, 1});
const Fill steel = Fill::gradient({0.78f, 0.80f, 0.84f, 1}, {0.45f, 0.48f, 0.53f, 1});

void wheel(VectorPicture& p, Vec2 c, float r) {
    // Largest disc first, as each smaller one is painted over it.
    p.circle(c, r, Fill::solid(ink));
    p.circle(c, r * 0.5f, steel);
    p.circle(c, r * 0.18f, Fill::solid(ink));
}

void cab(VectorPicture& p, float x0, float x1, Color body) {
    // x1 is the front: the roof stops 14 short of it and the windscreen slopes down to y = 56. The
    // glass follows that slope a little further in.
    p.polygon({{x0, 86}, {x0, 34}, {x1 - 14, 34}, {x1, 56}, {x1, 86}}, bodyFill(body));
    p.polygon({{x0 + 8, 40}, {x1 - 17, 40}, {x1 - 6, 56}, {x0 + 8, 56}}, glass);
    p.rect({x1 - 4, 70}, {x1 + 2, 78}, 2, Fill::solid({1, 0.9f, 0.5f, 1}));  // head lamp
}

}  // namespace

VectorPicture drillTruck(Color body) {
    VectorPicture p({200, 110});
    p.rect({12, 70}, {150, 86}, 3, steel);                       // flatbed
    p.rect({40, 8}, {54, 72}, 2, bodyFill({0.95f, 0.75f, 0.2f, 1}));  // mast
    for (float y : {18.f, 34.f, 50.f}) p.line({40, y + 10}, {54, y}, 3, Fill::solid(ink));
    p.polygon({{42, 72}, {52, 72}, {47, 98}}, steel);            // bit
    // The cab starts at 148, 2 before the flatbed ends, which hides the seam. The wheels come last
    // and overlap the lower edges at y = 86.
    cab(p, 148, 192, body);
    wheel(p, {40, 94}, 13);
    wheel(p, {120, 94}, 13);
    wheel(p, {172, 94}, 13);
    return p;
}

VectorPicture roadTruck(Color body) {
    VectorPicture p({200, 110});
    p.rect({10, 72}, {150, 86}, 3, steel);
    // Each slab is 12 thick, 14 higher than the last and 4 shorter at both ends: the first covers
    // x 18 to 138, the third 26 to 130 with its top at y = 30, where the white line runs.
    for (int i = 0; i < 3; ++i)  // stacked road slabs
        p.rect({18.f + float(i) * 4, 58.f - float(i) * 14}, {138.f - float(i) * 4, 70.f - float(i) * 14}, 3,
               Fill::gradient({0.55f, 0.56f, 0.58f, 1}, {0.35f, 0.36f, 0.38f, 1}));
    p.line({24, 30}, {132, 30}, 3, Fill::solid({1, 1, 1, 0.8f}));
    cab(p, 148, 192, body);
    wheel(p, {36, 94}, 13);
    wheel(p, {66, 94}, 13);
    wheel(p, {172, 94}, 13);
    return p;
}

VectorPicture mixerTruck(Color body) {
    VectorPicture p({200, 110});
    p.rect({10, 74}, {150, 86}, 3, steel);
    std::vector<Vec2> drum;  // a tilted ellipse
    // Steps of 10 degrees stop at 350, so the first point isn't repeated.
    for (int i = 0; i < 36; ++i) {
        const float a = glm::radians(10.f * float(i));
        const Vec2 e(std::cos(a) * 66, std::sin(a) * 30);
        const float t = glm::radians(-12.f);
        // With y pointing down, -12 degrees raises the right end: (66, 0) lands near (144.6,
        // 34.3), just short of the cab at 148.
        drum.push_back(Vec2(80, 48) + Vec2(e.x * std::cos(t) - e.y * std::sin(t), e.x * std::sin(t) + e.y * std::cos(t)));
    }
    p.polygon(drum, Fill::gradient({0.92f, 0.92f, 0.9f, 1}, {0.6f, 0.6f, 0.58f, 1}));
    for (float x : {52.f, 80.f, 108.f}) p.line({x - 8, 78}, {x + 8, 20}, 5, bodyFill(body));
    cab(p, 148, 192, body);
    wheel(p, {34, 94}, 13);
    wheel(p, {64, 94}, 13);
    wheel(p, {172, 94}, 13);
    return p;
}

VectorPicture suv(Color body) {
    VectorPicture p({200, 110});
    p.polygon({{12, 88}, {12, 58}, {40, 54}, {62, 24}, {150, 24}, {176, 54}, {192, 60}, {192, 88}}, bodyFill(body));
    p.polygon({{48, 54}, {68, 32}, {104, 32}, {104, 54}}, glass);
    // Starts 8 after the first window ends, leaving a strip of body colour as the pillar.
    p.polygon({{112, 32}, {146, 32}, {164, 54}, {112, 54}}, glass);
    p.rect({182, 64}, {192, 72}, 2, Fill::solid({1, 0.9f, 0.5f, 1}));
    // Larger wheels are set higher, 92 + 15 = 107, to share the trucks' ground line of 94 + 13.
    wheel(p, {50, 92}, 15);
    wheel(p, {154, 92}, 15);
    return p;
}

}  // namespace gameart::vehicle

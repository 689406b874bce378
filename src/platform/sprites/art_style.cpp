/*
 * Composes buttons, panels, cards and stars from layered shapes in the shared colours. Layers are
 * added from back to front: blurred shadow, dark rim or body, gradient face, gloss, then the icon
 * through addIcon(). The outer shapes are set in by a few points so that the shadow has room
 * inside the picture.
 */
#include "platform/sprites/art_style.hpp"

#include "platform/sprites/art_icons.hpp"

#include <cmath>

namespace rw::art {

void addIcon(VectorPicture& picture, const VectorPicture& icon, Vec2 at, float size, Color tint) {
    // Icons are 100 points wide, so size 50 gives a scale of 0.5 and puts the shadow 1.5 points
    // lower.
    const float k = size / 100.f;
    const Vec2 origin = at - Vec2(size * 0.5f);
    picture.add(icon.recoloured(shade, 2.5f), origin + Vec2(0, 3.f * k), k);
    picture.add(tint == white ? icon : icon.recoloured(tint), origin, k);
}

VectorPicture roundButton(float size, Face face, const VectorPicture& icon) {
    VectorPicture p({size, size});
    const Vec2 c(size * 0.5f);
    // For size 100 the rim has radius 46 and the face 41, which leaves a dark edge of 5.
    const float r = size * 0.5f - 4;
    p.circle(c + Vec2(0, 3), r, Fill::solid(shade).blurred(4));
    p.circle(c, r, Fill::solid(ink));
    p.circle(c, r - size * 0.05f, Fill::gradient(face.top, face.bottom));
    p.arc(c, r - size * 0.12f, size * 0.05f, 200, 340, Fill::solid(gloss));
    addIcon(p, icon, c, size * 0.56f);
    return p;
}

VectorPicture pillButton(Vec2 size, float radius, Face face) {
    VectorPicture p(size);
    // The rim grows with the corner radius but never gets thinner than 2: radius 20 gives 3.2,
    // radius 10 gives 2.
    const float rim = std::max(2.f, radius * 0.16f);
    p.rect({3, 5}, size - Vec2(3, 1), radius, Fill::solid(shade).blurred(3));
    p.rect({3, 2}, size - Vec2(3, 5), radius, Fill::solid(ink));
    p.rect(Vec2(3 + rim, 2 + rim), size - Vec2(3 + rim, 5 + rim), radius - rim, Fill::gradient(face.top, face.bottom));
    p.rect(Vec2(3 + rim * 2, 2 + rim * 2), Vec2(size.x - 3 - rim * 2, size.y * 0.42f), radius * 0.6f, Fill::solid(gloss));
    return p;
}

VectorPicture panel(Vec2 size, float radius, Face face, Color border) {
    VectorPicture p(size);
    p.rect({4, 7}, size - Vec2(4, 1), radius, Fill::solid(shade).blurred(5));
    p.rect({4, 3}, size - Vec2(4, 6), radius, Fill::gradient(face.top, face.bottom));
    p.rect({4, 3}, size - Vec2(4, 6), radius, Fill::solid(border).stroked(3));
    return p;
}

VectorPicture star(bool filled) {
    VectorPicture p({100, 100});
    std::vector<Vec2> pts;
    for (int i = 0; i < 10; ++i) {
        // Starts at -90 degrees, straight up with y down, so the even points are the tips and the
        // first lies at (50, 7).
        const float a = glm::radians(-90.f + 36.f * float(i));
        const float r = i % 2 == 0 ? 46.f : 19.f;
        pts.push_back(Vec2(50, 53) + Vec2(std::cos(a), std::sin(a)) * r);
    }
    p.polygon(pts, filled ? Fill::solid(white) : Fill::solid(white).stroked(7));
    return p;
}

VectorPicture pictureCard(const VectorPicture& picture) {
    VectorPicture p = panel({280, 200}, 28, slate, {1, 1, 1, 0.4f});
    p.rect({20, 20}, {260, 150}, 18, Fill::gradient(sky.top, sky.bottom));
    p.rect({20, 140}, {260, 150}, 0, Fill::solid({0.3f, 0.31f, 0.33f, 1}));
    // Centres a picture 200 wide on the card of 280; one 110 high ends at y 146, on the ground
    // strip from 140 to 150.
    p.add(picture, {40, 36});
    p.rect({70, 158}, {210, 186}, 14, Fill::gradient(amber.top, amber.bottom));
    addIcon(p, icon::play(), {140, 172}, 22);
    return p;
}

}  // namespace rw::art

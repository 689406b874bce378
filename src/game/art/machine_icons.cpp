/*
 * Draws tool and arm-move symbols from simple shapes in a 100 by 100 box where y grows downwards.
 * White shapes build the body and cut fills take pieces out of what is already there, so the order
 * of the calls matters.
 */
#include "game/art/machine_icons.hpp"

#include <cmath>

#include "platform/sprites/art_icons.hpp"
#include "platform/sprites/art_style.hpp"

namespace gameart::icon {
namespace {

using namespace rw;
using namespace rw::art;

const Fill W = Fill::solid(white);

VectorPicture box() { return VectorPicture({100, 100}); }

}  // namespace

VectorPicture drill() {
    auto p = box();
    p.rect({33, 6}, {67, 20}, 4, W);                      // chuck
    p.rect({40, 20}, {60, 58}, 3, W);                     // shank
    p.polygon({{40, 58}, {60, 58}, {50, 94}}, W);         // tip
    // The slanted cuts span the shank's full width, x 40 to 60. The first runs from (40, 32) up to
    // (60, 26).
    for (float y : {26.f, 38.f, 50.f}) p.line({40, y + 6}, {60, y}, 4, Fill::cut());  // flutes
    p.line({40, 68}, {56, 62}, 3.5f, Fill::cut());
    return p;
}

VectorPicture cutter() {
    auto p = box();
    std::vector<Vec2> teeth;
    // 32 points at 11.25 degrees make one full turn, with tips at radius 46 and gaps at 38, which
    // gives 16 teeth. Point 0 is (96, 50) and point 1 about (87, 57). The count must stay even, or
    // two tips would meet where the outline closes.
    for (int i = 0; i < 32; ++i) {
        const float a = glm::radians(11.25f * float(i));
        const float r = i % 2 == 0 ? 46.f : 38.f;
        teeth.push_back(Vec2(50, 50) + Vec2(std::cos(a), std::sin(a)) * r);
    }
    p.polygon(teeth, W);
    p.circle({50, 50}, 22, Fill::cut());
    // The hub is drawn after the hole; the other way round the cut would remove it.
    p.circle({50, 50}, 9, W);
    return p;
}

VectorPicture tipper() {
    auto p = box();
    p.polygon({{8, 34}, {62, 10}, {70, 30}, {16, 56}}, W);  // tilted bed
    p.rect({64, 42}, {92, 66}, 4, W);                       // cab
    p.rect({8, 60}, {92, 70}, 2, W);                        // chassis
    p.line({40, 58}, {52, 36}, 5, W);                       // ram
    p.circle({24, 78}, 11, W);
    p.circle({76, 78}, 11, W);
    p.circle({24, 78}, 4, Fill::cut());
    p.circle({76, 78}, 4, Fill::cut());
    return p;
}

VectorPicture lower() {
    auto p = box();
    p.line({50, 10}, {50, 58}, 12, W);
    p.polygon(art::icon::arrowHead({50, 82}, {0, 1}, 28), W);
    p.rect({14, 86}, {86, 94}, 4, W);
    return p;
}

// The shaft mirrors the one in lower() about y = 50: 10 to 58 there, 90 to 42 here. Only lower()
// has the ground bar.
VectorPicture raise() {
    auto p = box();
    p.line({50, 90}, {50, 42}, 12, W);
    p.polygon(art::icon::arrowHead({50, 14}, {0, -1}, 28), W);
    return p;
}

VectorPicture swing() {
    auto p = box();
    p.arc({50, 56}, 34, 10, 200, 340, W);
    // The two arrowheads mirror each other about x = 50, so a change to one needs the opposite
    // change in the other.
    p.polygon(art::icon::arrowHead({12, 50}, {-0.5f, 1}, 20), W);
    p.polygon(art::icon::arrowHead({88, 50}, {0.5f, 1}, 20), W);
    p.circle({50, 60}, 10, W);
    return p;
}

}  // namespace gameart::icon

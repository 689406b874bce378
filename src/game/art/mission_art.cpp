#include "game/art/game_art.hpp"

#include <string>

#include "game/art/vehicle_pictures.hpp"
#include "platform/sprites/art_collections.hpp"
#include "game/art/machine_icons.hpp"
#include "platform/sprites/art_icons.hpp"
#include "platform/sprites/art_style.hpp"

namespace gameart {
namespace {

using namespace rw;
using namespace rw::art;

const Fill road = Fill::solid({0.27f, 0.28f, 0.30f, 1});
const Fill concrete = Fill::gradient({0.78f, 0.78f, 0.76f, 1}, {0.55f, 0.55f, 0.53f, 1});
const Fill bark = Fill::gradient({0.55f, 0.36f, 0.2f, 1}, {0.36f, 0.22f, 0.12f, 1});
const Fill hazard = Fill::solid({1, 0.45f, 0.05f, 1});
const Fill marker = Fill::gradient({0.45f, 1, 0.5f, 1}, {0.1f, 0.7f, 0.25f, 1});

// The ground line the vehicles stand on is y = 186.
VectorPicture scene() {
    VectorPicture p({360, 220});
    p.rect({0, 0}, {360, 220}, 22, Fill::gradient(sky.top, sky.bottom));
    p.polygon({{0, 150}, {90, 124}, {200, 142}, {290, 116}, {360, 132}, {360, 220}, {0, 220}},
              Fill::gradient(earth.top, earth.bottom));
    p.rect({0, 176}, {360, 204}, 0, road);
    for (float x = 20; x < 360; x += 60) p.line({x, 190}, {x + 26, 190}, 4, Fill::solid({1, 0.85f, 0.2f, 1}));
    return p;
}

// The HUD buttons to press, small, in a row from the top right.
void buttons(VectorPicture& p, std::initializer_list<VectorPicture> icons, Face face = amber) {
    float x = 318;
    for (const VectorPicture& i : icons) {
        p.add(roundButton(128, face, i), {x - 24, 14}, 0.36f);
        x -= 50;
    }
}

// A green "go here" diamond standing on the ground at x.
void goal(VectorPicture& p, float x, float y = 150) {
    p.polygon({{x, y - 18}, {x + 14, y}, {x, y + 18}, {x - 14, y}}, marker);
    p.line({x, y + 18}, {x, 186}, 3, Fill::solid({0.1f, 0.6f, 0.2f, 0.8f}));
}

void arrowDown(VectorPicture& p, Vec2 tip) {
    p.polygon({{tip.x - 14, tip.y - 20}, {tip.x + 14, tip.y - 20}, {tip.x, tip.y}}, hazard);
    p.rect({tip.x - 5, tip.y - 40}, {tip.x + 5, tip.y - 19}, 2, hazard);
}

void badge(VectorPicture& p, int level) {
    p.circle({46, 44}, 32, Fill::solid(shade).blurred(4));
    p.circle({46, 41}, 30, Fill::gradient(amber.top, amber.bottom));
    p.ring({46, 41}, 30, 4, Fill::solid(ink));
    p.digits(std::to_string(level), {46, 41}, 30, 8, Fill::solid(white));
}

// Level 1: the drilling truck at the site's points; raise the arm, then drill.
void drilling(VectorPicture& p) {
    for (float x : {216.f, 252.f, 288.f, 324.f}) p.circle({x, 182}, 7, marker);
    p.add(vehicle::drillTruck({0.95f, 0.55f, 0.1f, 1}), {14, 86});
    for (float d : {0.f, 10.f, 20.f}) p.circle({60 + d, 178 - d * 0.6f}, 5 + d * 0.3f, Fill::solid({0.8f, 0.7f, 0.55f, 0.7f}));
    buttons(p, {icon::drill(), icon::raise()});
}

// Level 2: the fallen trunk in the clearing; cut it, then lift the logs into the trailer's bay.
void cutting(VectorPicture& p) {
    p.polygon({{232, 150}, {246, 60}, {260, 150}}, Fill::gradient({0.3f, 0.62f, 0.3f, 1}, {0.16f, 0.4f, 0.18f, 1}));
    p.rect({200, 164}, {336, 180}, 8, bark);
    p.line({268, 156}, {268, 186}, 3, Fill::solid(white));  // where the cutter goes
    p.add(vehicle::drillTruck({0.14f, 0.5f, 0.2f, 1}), {10, 86});
    buttons(p, {icon::cutter(), icon::raise()});
}

// Level 3: the car with two slabs on the roof rack; one off at each arrow past the gate.
void carrying(VectorPicture& p) {
    p.add(vehicle::suv({0.2f, 0.45f, 0.85f, 1}), {12, 84});
    p.rect({50, 98}, {176, 106}, 2, concrete);
    p.rect({56, 90}, {170, 98}, 2, concrete);
    arrowDown(p, {262, 170});
    arrowDown(p, {318, 170});
    buttons(p, {icon::lower()});
}

// Level 4: bump the barriers' crates off, give way to the cement truck, drive into the zone.
void barriers(VectorPicture& p) {
    for (float x : {196.f, 244.f}) {
        p.rect({x, 160}, {x + 30, 186}, 2, Fill::solid(white));
        p.rect({x + 2, 166}, {x + 28, 172}, 0, hazard);
        p.rect({x + 5, 142}, {x + 25, 160}, 2, bark);
    }
    goal(p, 318);
    p.add(vehicle::roadTruck({0.95f, 0.75f, 0.1f, 1}), {4, 86}, 0.9f);
}

// Level 5: a skip of cement bags onto the mixer's drum, past the hopper, on to the pour site.
void batching(VectorPicture& p) {
    p.polygon({{214, 84}, {262, 84}, {246, 120}, {230, 120}}, Fill::gradient(grey.top, grey.bottom));
    p.rect({232, 120}, {244, 186}, 2, Fill::solid(ink));
    p.rect({196, 60}, {280, 68}, 2, Fill::gradient(grey.top, grey.bottom));  // the gantry
    goal(p, 318);
    p.add(vehicle::mixerTruck({0.85f, 0.2f, 0.15f, 1}), {6, 86}, 0.9f);
    for (float x : {56.f, 76.f, 96.f}) p.rect({x, 94}, {x + 16, 108}, 3, Fill::solid({0.92f, 0.88f, 0.75f, 1}));
}

// Level 6: a pallet of bags, pour the first footing, the second, back into the bay.
void pouring(VectorPicture& p) {
    p.rect({204, 176}, {244, 186}, 1, concrete);
    p.digits("1", {224, 158}, 22, 5, Fill::solid(white));
    p.rect({270, 176}, {310, 186}, 1, concrete);
    p.digits("2", {290, 158}, 22, 5, Fill::solid(white));
    p.rect({316, 150}, {350, 186}, 3, bark);  // the bay's pallet
    p.add(vehicle::mixerTruck({0.85f, 0.2f, 0.15f, 1}), {6, 86}, 0.9f);
    buttons(p, {icon::tipper()});
}

// Levels 7 and 8: the road truck lays the road ahead of it, stretch by stretch.
void paving(VectorPicture& p, bool walls) {
    p.rect({180, 172}, {360, 204}, 0, Fill::solid({0.62f, 0.49f, 0.33f, 1}));
    for (float x = 180; x < 300; x += 40) p.rect({x + 2, 176}, {x + 38, 200}, 2, concrete);
    arrowDown(p, {322, 172});
    if (walls)
        for (float x : {196.f, 250.f}) p.rect({x, 140}, {x + 36, 168}, 2, concrete);
    else
        p.add(art::icon::trophy().recoloured({1, 0.85f, 0.2f, 1}), {282, 70}, 0.5f);
    p.add(vehicle::roadTruck({0.95f, 0.75f, 0.1f, 1}), {4, 86}, 0.9f);
    buttons(p, {icon::swing(), icon::lower()});
}

VectorPicture missionPicture(int level) {
    VectorPicture p = scene();
    switch (level) {
        case 1: drilling(p); break;
        case 2: cutting(p); break;
        case 3: carrying(p); break;
        case 4: barriers(p); break;
        case 5: batching(p); break;
        case 6: pouring(p); break;
        case 7: paving(p, true); break;
        default: paving(p, false); break;
    }
    badge(p, level);
    p.rect({0, 0}, {360, 220}, 22, Fill::solid(ink).stroked(5));
    return p;
}

}  // namespace

SpriteCollection missionArt() {
    SpriteCollection c = rw::art::briefingArt();
    for (int level = 1; level <= 8; ++level) c.add(std::to_string(level), missionPicture(level));
    return c;
}

}  // namespace gameart

// The ground: a wide grass field flat in the middle and rolling towards the edges, with the two haul-road
// surfaces "Rectangle001" and "Rectangle003" whose texture scrolls along z.
#include <cmath>

#include "platform/render/models/model_kit.hpp"
#include "platform/render/models/model_set.hpp"

namespace rw::models {

// Flat over 140 m by 120 m in the middle, room for a scene's roads and sites, then rising
// into hills over 40 m.
float terrainHeight(float x, float z) {
    const float d = std::max(std::fabs(x) - 70.f, std::fabs(z) - 60.f);
    const float t = std::clamp((d - 5.f) / 40.f, 0.f, 1.f);
    const float wave = std::sin(x * 0.07f) * std::cos(z * 0.05f) * 4.f + std::sin(x * 0.023f + z * 0.031f) * 6.f + 5.f;
    return t * t * wave;
}

namespace {

// A flat strip along z, u across (0..1) and v along it in metres, so the track texture keeps its scale.
MeshPtr strip(const std::string& name, float width, float length) {
    MeshBuilder b(name);
    const float hw = width * 0.5f, hl = length * 0.5f;
    b.quad({-hw, 0, -hl}, {-hw, 0, hl}, {hw, 0, hl}, {hw, 0, -hl}, {0, 0}, {0, length}, {1, length}, {1, 0});
    return finish(b);
}
}  // namespace

Model makeTerrain() {
    Model m;
    m.name = "terrain";
    MeshBuilder g("terrain/ground");
    g.heightField(300, 300, 40, 40, terrainHeight, 1.f, [](float x, float y, float z) {
        // drier grass on the slopes, a little variety everywhere
        const float n = 0.5f + 0.5f * std::sin(x * 0.13f + std::cos(z * 0.11f) * 2.f);
        return glm::mix(Vec3(1.0f), Vec3(1.1f, 1.05f, 0.75f), std::clamp(y / 10.f, 0.f, 1.f)) * (0.9f + 0.15f * n);
    });
    m.root = part("terrain", Vec3(0), finish(g), {"grass"});
    m.root.children.push_back(part("Rectangle001", {0, 0.03f, -30}, strip("terrain/Rectangle001", 9, 60), {"track"}));
    m.root.children.push_back(part("Rectangle003", {0, 0.03f, 30}, strip("terrain/Rectangle003", 9, 60), {"track"}));
    // the ground only receives shadows: drawing it into the shadow map would fill every texel for nothing
    m.root.castShadows = false;
    for (ModelPart& strip : m.root.children) strip.castShadows = false;
    return m;
}

}  // namespace rw::models

// The showroom scene file: it loads, passes the scene check, and holds the four vehicles with their parts.
#include <gtest/gtest.h>

#include "platform/content/content.hpp"
#include "platform/core/engine.hpp"
#include "platform/render/animation.hpp"
#include "platform/render/mesh_renderer.hpp"
#include "platform/render/render_components.hpp"
#include "support/game_art.hpp"

namespace rw {
namespace {

TEST(ShowroomScene, LoadsWithTheFourVehiclesWorking) {
    Engine engine;
    // Both registrations come before the load, which looks up the scene's component types in
    // engine.types().
    rw::test::useGameArt(engine);
    registerRenderComponents(engine.types());
    const auto loaded = loadSceneFile(engine.world(), engine.types(), findContentRoot() + "/scenes/showroom.yaml");
    ASSERT_TRUE(loaded) << loaded.error();
    // 30 frames of 1/30 s make the one second that the animation and road checks below count on.
    for (int i = 0; i < 30; ++i) engine.frame(1.f / 30);
    World& w = engine.world();
    struct Part {
        const char* vehicle;
        const char* part;
    } parts[] = {{"Model_Trucks_Flatbed", "machine/Drill/drill"}, {"Model_Trucks_Flatbed", "cutt"},
                 {"Model_Trucks_Flatbed 3", "truckbody1"},       {"Model_Trucks_Flatbed 3 (1)", "Mixer/MixerDrum"},
                 {"Model_Cars_SUV 1", "Car_Body"},               {"Terrain", "Rectangle001"}};
    for (const Part& p : parts) {
        GameObject* v = w.find(p.vehicle);
        // The asserts stop the test before a missing vehicle, part or renderer is dereferenced;
        // the mesh check is the last use, so it can fail and let the remaining parts be checked.
        ASSERT_NE(v, nullptr) << p.vehicle;
        GameObject* part = v->findChild(p.part);
        ASSERT_NE(part, nullptr) << p.vehicle << "/" << p.part;
        ASSERT_NE(part->getComponent<MeshRenderer>(), nullptr) << p.part;
        EXPECT_NE(part->getComponent<MeshRenderer>()->resolvedMesh(), nullptr) << p.part;
    }
    EXPECT_TRUE(w.find("Model_Trucks_Flatbed")->getComponent<Animation>()->isPlaying("drill_truck_work"));
    // the road's texture has moved on: 1 s at 0.4 repeats a second
    const Material* road = w.find("Rectangle001")->getComponent<MeshRenderer>()->material(0);
    // The tolerance of 0.02 is 0.05 s of scrolling: one frame more or less (0.013) passes, two
    // (0.027) fail.
    EXPECT_NEAR(road->textureOffset.y, 0.4f, 0.02f);
}

// The check works from a type registry alone, without an engine. Each breach becomes its own
// failure, so one run lists them all, and an empty list passes.
TEST(ShowroomScene, PassesTheSceneCheck) {
    TypeRegistry types;
    registerRenderComponents(types);
    gameart::registerGameArt(types);
    const std::string root = findContentRoot();
    const auto breaches = checkScenes({{9, "showroom", root + "/scenes/showroom.yaml"}}, types);
    for (const std::string& b : breaches) ADD_FAILURE() << b;
}

}  // namespace
}  // namespace rw

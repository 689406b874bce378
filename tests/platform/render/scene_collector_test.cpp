// What a frame draws: batching by mesh and look, the enable switches, camera order, per-renderer materials.
#include <gtest/gtest.h>

#include "platform/core/engine.hpp"
#include "platform/render/mesh_library.hpp"
#include "platform/render/mesh_renderer.hpp"
#include "platform/render/model.hpp"
#include "platform/render/scene_collector.hpp"

namespace rw {
namespace {

// The mesh and materials are set inside the batch so that they are in place when the renderer
// wakes at endBatch. What a test changes through the returned pointer therefore comes after
// waking.
MeshRenderer* addRenderer(World& w, const std::string& name, const std::string& mesh, std::vector<std::string> mats) {
    w.beginBatch();
    GameObject& o = w.create(name);
    auto* r = o.addComponent<MeshRenderer>();
    r->mesh = mesh;
    r->materials = std::move(mats);
    w.endBatch();
    return r;
}

TEST(SceneCollector, ManyCopiesOfAPropDrawInOneBatchPerSubMesh) {
    Engine engine;
    for (int i = 0; i < 300; ++i) {
        GameObject* cone = spawnModel(engine.world(), "cone", nullptr);
        // Integer division lays the cones out in 15 rows of 20: cone 45 stands at x = 5, z = 2.
        // The differing places show that a transform belongs to the instance and does not split a
        // batch.
        cone->setLocalPosition({float(i % 20), 0, float(i / 20)});
    }
    SceneFrame f;
    collectScene(engine.world(), f);
    const size_t subMeshes = findMesh(engine, "cone/cone")->subMeshes.size();
    EXPECT_EQ(f.batches.size(), subMeshes);
    // A cone adds one instance for each of its sub-meshes, so the total is 300 times their number,
    // while each batch holds 300.
    EXPECT_EQ(f.instances.size(), 300u * subMeshes);
    for (const DrawBatch& b : f.batches) EXPECT_EQ(b.instanceCount, 300u);
}

TEST(SceneCollector, TwoMeshesOfOneNameKeepTheirOwnGeometry) {
    Engine engine;
    World& w = engine.world();
    const MeshPtr cube = findMesh(engine, "cube");
    ASSERT_TRUE(cube);
    auto copy = std::make_shared<Mesh>(*cube);
    copy->vertices.pop_back();  // another shape under the same name, as two generated pieces may have
    addRenderer(w, "a", "cube", {"white"});
    // setMesh replaces the mesh found by name after the renderer has woken, while the name stays
    // "cube". It also comes between a and c, so the two cubes must be brought together across it.
    addRenderer(w, "b", "cube", {"white"})->setMesh(copy);
    addRenderer(w, "c", "cube", {"white"});
    SceneFrame f;
    collectScene(w, f);
    ASSERT_EQ(f.batches.size(), 2u) << "one draw per mesh, not per name";
    // Batches are told apart by mesh pointer, so the check does not depend on which of the two
    // comes first.
    for (const DrawBatch& batch : f.batches)
        EXPECT_EQ(batch.instanceCount, batch.mesh == copy ? 1u : 2u) << "the copy is drawn once, the cube twice";
}

// Covers two separate switches: b turns off the renderer component alone, c turns off the whole
// object. Either one is enough to keep the cube out of the frame.
TEST(SceneCollector, DisabledRenderersAndInactiveObjectsAreNotDrawn) {
    Engine engine;
    World& w = engine.world();
    MeshRenderer* shown = addRenderer(w, "a", "cube", {"white"});
    MeshRenderer* hidden = addRenderer(w, "b", "cube", {"white"});
    MeshRenderer* inactive = addRenderer(w, "c", "cube", {"white"});
    hidden->setEnabled(false);
    inactive->gameObject().setActive(false);
    SceneFrame f;
    collectScene(w, f);
    ASSERT_EQ(f.instances.size(), 1u);
    // Column 3 of a glm matrix holds the translation, here the world position of the object.
    EXPECT_EQ(Vec3(f.instances[0].model[3]), shown->gameObject().position());
    addRenderer(w, "d", "no_such_mesh", {"white"});  // reported at wake, drawn as nothing
    // The same SceneFrame is used again, so a count still at 1 also shows that collectScene
    // replaces the old contents and does not add to them.
    collectScene(w, f);
    EXPECT_EQ(f.instances.size(), 1u);
}

TEST(SceneCollector, MaterialsBelongToTheirRendererAndCarryColourAndTextureOffset) {
    Engine engine;
    World& w = engine.world();
    MeshRenderer* a = addRenderer(w, "a", "cube", {"paint_red"});
    MeshRenderer* b = addRenderer(w, "b", "cube", {"paint_red"});
    // material(0) gives the renderer's own material, so painting it blue must leave both b and the
    // library's paint_red as they were.
    a->material(0)->color = {0, 0, 1, 1};
    a->material(0)->textureOffset = {0, 0.25f};
    EXPECT_EQ(b->material(0)->color, findMaterial("paint_red")->color);
    // One material was given, so slot 1 is past the end and yields null.
    EXPECT_EQ(a->material(1), nullptr);
    SceneFrame f;
    collectScene(w, f);
    ASSERT_EQ(f.batches.size(), 1u) << "a colour change keeps both in one batch";
    // The loop checks only a blue instance and would pass if there were none; the flag makes sure
    // one was found.
    bool sawBlue = false;
    for (const InstanceData& d : f.instances)
        if (d.color == Vec4(0, 0, 1, 1)) {
            sawBlue = true;
            EXPECT_EQ(Vec2(d.uv), Vec2(0, 0.25f));
        }
    EXPECT_TRUE(sawBlue);
    a->material(0)->texture = "checker";  // a different texture needs its own draw
    collectScene(w, f);
    EXPECT_EQ(f.batches.size(), 2u);
}

// A texture name compares by id first in effect: library names have fixed ids, and names outside
// the library share kUnknown and are told apart by their text.
TEST(TextureName, TheLibrarysTexturesHaveIdsInNameOrderAndOthersTellApartByName) {
    EXPECT_EQ(TextureName().id(), TextureName::kNone);
    EXPECT_EQ(TextureName("").id(), TextureName::kNone);
    const char* const library[] = {"asphalt", "checker", "concrete", "dirt", "grass",
                                   "hazard", "particle", "road", "track", "white"};
    // Ids count from 1 in alphabetical order, asphalt 1 to white 10, so a texture added to the
    // library shifts the ids after it and this list must follow.
    for (uint32_t i = 0; i < std::size(library); ++i) EXPECT_EQ(TextureName(library[i]).id(), i + 1) << library[i];
    const TextureName moss("moss"), bark("bark");
    EXPECT_EQ(moss.id(), TextureName::kUnknown);
    EXPECT_FALSE(moss == bark);
    EXPECT_TRUE(bark < moss);
    // Equality goes by the characters, not by the address of the string the name was made from.
    EXPECT_TRUE(moss == TextureName(std::string("moss")));
    EXPECT_TRUE(TextureName("white") < moss) << "an unknown texture sorts after the library's";
}

TEST(SceneCollector, TwoUnknownTexturesKeepTheirOwnDraws) {
    Engine engine;
    World& w = engine.world();
    MeshRenderer* a = addRenderer(w, "a", "cube", {"paint_red"});
    MeshRenderer* b = addRenderer(w, "b", "cube", {"paint_red"});
    a->material(0)->texture = "moss";
    b->material(0)->texture = "bark";
    SceneFrame f;
    collectScene(w, f);
    ASSERT_EQ(f.batches.size(), 2u) << "each is logged by its own name when drawn";
    // The batches come out in name order, bark before moss, although moss belongs to the renderer
    // created first.
    EXPECT_EQ(f.batches[0].texture.str(), "bark");
    EXPECT_EQ(f.batches[1].texture.str(), "moss");
}

TEST(SceneCollector, CamerasComeInDepthOrderAndOnlyWhenEnabled) {
    Engine engine;
    World& w = engine.world();
    auto cam = [&](const char* name, int depth) {
        auto* c = w.create(name).addComponent<Camera>();
        c->depth = depth;
        return c;
    };
    // The cameras are created out of depth order, so creation order would give hud first. The two
    // switched off have depths 2 and 0, between the enabled ones, and would show up in the middle
    // of the list.
    cam("hud", 5);
    cam("main", -1);
    cam("cutscene", 2)->setEnabled(false);
    cam("off", 0)->gameObject().setActive(false);
    SceneFrame f;
    collectScene(w, f);
    ASSERT_EQ(f.cameras.size(), 2u);
    EXPECT_EQ(f.cameras[0].camera->gameObject().name(), "main");
    EXPECT_EQ(f.cameras[1].camera->gameObject().name(), "hud");
}

TEST(SceneCollector, TheFirstActiveLightAndEnvironmentAreUsed) {
    Engine engine;
    World& w = engine.world();
    GameObject& sun = w.create("sun");
    sun.setLocalEulerAngles({90, 0, 0});  // pointing straight down
    sun.addComponent<DirectionalLight>()->intensity = 2;
    auto* env = w.create("env").addComponent<Environment>();
    env->fogEnd = 0;
    SceneFrame f;
    collectScene(w, f);
    // The frame stores the direction to the light, opposite to the way it shines: straight down
    // becomes y = +1. The tolerance takes up rounding in the rotation.
    EXPECT_NEAR(f.light.towardsLight.y, 1.f, 1e-5f);
    EXPECT_FLOAT_EQ(f.light.intensity, 2.f);
    EXPECT_FLOAT_EQ(f.environment.fogEnd, 0.f);
    sun.setActive(false);
    collectScene(w, f);
    // With the only light inactive, the setup falls back to the defaults of LightSetup and does
    // not keep the intensity of 2 from the previous collect.
    EXPECT_FLOAT_EQ(f.light.intensity, LightSetup{}.intensity);
}

}  // namespace
}  // namespace rw

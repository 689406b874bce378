// Two engines in one process, as the scene checker and tests run them: each numbers its own objects and
// components, keeps its own meshes, models, clips and sprites, and its own running button and once-only
// reports, so destroying one leaves the other as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "platform/content/content.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/weak.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/render/animation_clip.hpp"
#include "platform/render/mesh_builder.hpp"
#include "platform/render/mesh_library.hpp"
#include "platform/render/mesh_renderer.hpp"
#include "platform/render/render_components.hpp"
#include "platform/sprites/register_sprite_components.hpp"
#include "platform/sprites/sprite_button.hpp"
#include "platform/sprites/sprite_library.hpp"
#include "platform/ui/register_ui_components.hpp"
#include "platform/ui/ui_button.hpp"
#include "support/log_capture.hpp"
#include "support/temp_dir.hpp"

namespace rw {
namespace {

// Writes down which buttons it sees running in its own engine and in the other one.
struct Witness : Component {
    RW_COMPONENT(Witness)
    const Engine* other = nullptr;
    std::string seenHere, seenThere;
    void look() {
        const UiButton* here = UiButton::current(engine());
        const UiButton* there = other ? UiButton::current(*other) : nullptr;
        seenHere = here ? here->gameObject().name() : "none";
        seenThere = there ? there->gameObject().name() : "none";
    }
    static void describe(TypeBuilder<Witness>& t) { t.method("look", &Witness::look); }
};

constexpr const char* kScene = R"(scene: Site
objects:
  - name: Truck
    components:
      - {type: ModelInstance, model: cone}
  - name: Watcher
    components:
      - {type: Witness}
  - name: Go
    components:
      - {type: UiButton, onClick: look, onClickTarget: Watcher}
      - {type: SpriteButton, onPress: look, onPressTarget: Watcher}
)";

struct Site {
    std::unique_ptr<Engine> engine = std::make_unique<Engine>();
    explicit Site(const std::string& scene) {
        TypeRegistry& types = engine->types();
        registerRenderComponents(types);
        registerSpriteComponents(types);
        registerUiComponents(types);
        types.add<Witness>();
        const auto loaded = loadSceneFile(engine->world(), types, scene);
        if (!loaded) ADD_FAILURE() << loaded.error();
        engine->frame(0.02f);
    }
    World& world() { return engine->world(); }
    template <class T>
    T& the(const char* object) {
        return *world().find(object)->getComponent<T>();
    }
};

MeshPtr namedMesh(const std::string& name) {
    MeshBuilder b(name);
    b.box(Vec3(0), Vec3(1));
    return std::make_shared<Mesh>(b.build());
}

std::vector<uint64_t> componentIds(World& world) {
    std::vector<uint64_t> ids;
    world.forEachObject([&](const GameObject& o) {
        for (const auto& c : o.components()) ids.push_back(c->id());
    });
    std::sort(ids.begin(), ids.end());
    return ids;
}

TEST(TwoEngines, ShareNoIdsObjectsOrLibraryEntriesAndOneOutlivesTheOther) {
    test::TempDir dir;
    const std::string scene = dir.write("scenes/site.yaml", kScene);
    Site a(scene);
    // The first engine makes more before the second exists: the second numbers as if it were alone.
    for (int i = 0; i < 5; ++i) a.world().create("extra").addComponent<Witness>();
    Site b(scene);
    Site alone(scene);
    EXPECT_EQ(componentIds(b.world()), componentIds(alone.world())) << "ids are counted per engine";
    alone.engine.reset();

    // Objects: each engine finds only its own.
    EXPECT_EQ(a.world().objectCount(), b.world().objectCount() + 5);
    EXPECT_NE(a.world().find("Truck"), b.world().find("Truck"));
    EXPECT_EQ(b.world().find("extra"), nullptr);

    // A weak reference reads only the engine it was taken in.
    const Weak<Witness> watcherA = &a.the<Witness>("Watcher");
    const Weak<Witness> watcherB = &b.the<Witness>("Watcher");
    EXPECT_EQ(watcherA.get(), &a.the<Witness>("Watcher"));
    EXPECT_EQ(watcherB.get(), &b.the<Witness>("Watcher"));

    // Libraries: meshes, models, clips and sprites added to one are not in the other.
    addMesh(*a.engine, namedMesh("scaffold"));
    EXPECT_NE(findMesh(*a.engine, "scaffold"), nullptr);
    EXPECT_EQ(findMesh(*b.engine, "scaffold"), nullptr);
    const MeshPtr coneA = findMesh(*a.engine, "cone/cone"), coneB = findMesh(*b.engine, "cone/cone");
    ASSERT_TRUE(coneA && coneB);
    EXPECT_NE(coneA, coneB) << "each engine generates its own model";
    EXPECT_EQ(coneA->contentHash(), coneB->contentHash());
    EXPECT_EQ(a.the<MeshRenderer>("Truck").resolvedMesh(), coneA);
    AnimationClip wave;
    wave.name = "wave";
    addClip(*a.engine, wave);
    EXPECT_NE(findClip(*a.engine, "wave"), nullptr);
    EXPECT_EQ(findClip(*b.engine, "wave"), nullptr);
    SpriteLibrary& spritesA = spriteLibraryOf(*a.engine);
    EXPECT_NE(&spritesA, &spriteLibraryOf(*b.engine));
    spritesA.add(SpriteCollection("signs", 100));
    EXPECT_NE(spritesA.collection("signs"), nullptr);
    EXPECT_EQ(spriteLibraryOf(*b.engine).collection("signs"), nullptr);

    // Buttons: a handler running in one engine sees its own button, and none running in the other.
    a.the<Witness>("Watcher").other = b.engine.get();
    a.the<UiButton>("Go").click();
    EXPECT_EQ(a.the<Witness>("Watcher").seenHere, "Go");
    EXPECT_EQ(a.the<Witness>("Watcher").seenThere, "none");
    EXPECT_EQ(b.the<Witness>("Watcher").seenHere, "") << "the other engine's handler did not run";

    // Once-only reports are once per engine: each engine without physics says so once.
    {
        test::LogCapture log;
        for (int i = 0; i < 2; ++i) {
            PhysicsWorld::of(*a.engine);
            PhysicsWorld::of(*b.engine);
        }
        const auto lines = log.lines();
        EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                                [](const std::string& l) { return l.find("no PhysicsWorld") != std::string::npos; }),
                  2);
    }

    // Destroying one leaves the other intact and running.
    const size_t objectsB = b.world().objectCount();
    const std::vector<uint64_t> idsB = componentIds(b.world());
    a.engine.reset();
    EXPECT_EQ(watcherA.get(), nullptr) << "a reference into a destroyed engine reads as gone";
    EXPECT_EQ(watcherB.get(), &b.the<Witness>("Watcher"));
    EXPECT_EQ(b.world().objectCount(), objectsB);
    EXPECT_EQ(componentIds(b.world()), idsB);
    EXPECT_EQ(findMesh(*b.engine, "cone/cone"), coneB);
    EXPECT_EQ(b.the<MeshRenderer>("Truck").resolvedMesh(), coneB);
    b.the<UiButton>("Go").click();
    EXPECT_EQ(b.the<Witness>("Watcher").seenHere, "Go");
    b.engine->frame(0.02f);
    EXPECT_EQ(b.world().objectCount(), objectsB);
}

}  // namespace
}  // namespace rw

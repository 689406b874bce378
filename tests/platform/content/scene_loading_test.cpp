// Scene files into the world: hierarchy, transforms, every kind of field, references, prefabs; and through the
// scene manager, failed loads that change nothing and asynchronous loads that report their progress.
#include <gtest/gtest.h>

#include "platform/content/content.hpp"
#include "support/temp_dir.hpp"
#include "test_components.hpp"

using namespace rw;
using namespace rw::test;

namespace {

// Writes small YAML scenes and prefabs to a temporary folder, loads them and compares the
// resulting world with the text. The first two tests hand the path straight to loadSceneFile, the
// third drives a YamlSceneReader step by step, and the last two go through the engine's scene
// manager, calling frame() to carry loads forward. Loaded gives each test its own folder, engine
// and world; ThroughSceneManager builds on it and starts with scene Good active, so a failed load
// has something to leave intact. Some expected errors and sources count lines inside the YAML
// strings, so adding a line there shifts them.
void expectNear(Vec3 actual, Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// Member order matters: `world` refers into `engine` and so must come after it, and the folder,
// declared first, is removed last.
struct Loaded : ::testing::Test {
    TempDir dir;
    Engine engine;
    TypeRegistry types = testTypes();
    World& world = engine.world();

    // Splits at the first slash: "Level1/Rock 2" looks up the root Level1, then asks it for the
    // child "Rock 2". Inactive roots are found too, which the Player1 checks need. A missing
    // object throws, so callers can use the reference without a null check.
    GameObject& object(const std::string& path) {
        const size_t slash = path.find('/');
        GameObject* root = world.findIncludingInactive(path.substr(0, slash));
        GameObject* o = root && slash != std::string::npos ? root->findChild(path.substr(slash + 1)) : root;
        if (!o) throw std::runtime_error("no object " + path);
        return *o;
    }
    std::string nameOf(ObjectRef ref) {
        GameObject* o = world.get(ref);
        if (!o) return "<none>";
        std::string path = o->name();
        for (GameObject* p = o->parent(); p; p = p->parent()) path = p->name() + "/" + path;
        return path;
    }
};

TEST_F(Loaded, HierarchyTransformsAndEveryFieldKind) {
    // GamePlay names Player1 and Rock 2 before either is declared, and Player1 is inactive, so
    // references have to resolve forwards and to inactive objects.
    const std::string scene = dir.write("scenes/s.yaml", R"(scene: Gameplay
objects:
  - name: GamePlay
    tag: Respawn
    layer: 5
    position: [1, 2, 3]
    rotation: [0, -90, 0]
    scale: 2
    components:
      - type: AllKinds
        flag: true
        count: -7
        speed: 3
        label: 100
        size: [1.5, 2]
        offset: [1, 2, 3]
        tint: "#ff800040"
        gear: Reverse
        target: Player1
        targets: [Player1, "Level1/Rock 2", ~]
        speeds: [1, 2.5]
        words: [a, "b c"]
    children:
      - name: Camera
        position: [0, 10, 0]
  - name: Player1
    active: false
    components:
      - type: Follower
        enabled: false
        speed: 4
  - name: Level1
    children:
      - name: Rock 2
        scale: [1, 2, 3]
        components:
          - type: AllKinds
            tint: [0, 0.5, 1]
)");
    ASSERT_TRUE(loadSceneFile(world, types, scene));
    ASSERT_EQ(world.objectCount(), 5u);

    GameObject& gp = object("GamePlay");
    EXPECT_EQ(gp.tag(), "Respawn");
    EXPECT_EQ(gp.layer(), 5);
    expectNear(gp.localPosition(), {1, 2, 3});
    // The -90 in the file reads back as the same turn in positive degrees, 270.
    expectNear(gp.localEulerAngles(), {0, 270, 0});
    expectNear(gp.localScale(), {2, 2, 2});
    // The parent's scale applies to the child's offset: y is 2 + 2 * 10 = 22. The parent's turn is
    // about y and leaves an offset along y alone, so x and z stay 1 and 3.
    expectNear(object("GamePlay/Camera").position(), {1, 22, 3});
    expectNear(object("Level1/Rock 2").localScale(), {1, 2, 3});

    const auto* k = gp.getComponent<AllKinds>();
    ASSERT_NE(k, nullptr);
    EXPECT_TRUE(k->flag);
    EXPECT_EQ(k->count, -7);
    EXPECT_EQ(k->speed, 3.f);
    // The file has an unquoted 100; the type of the field, not the look of the value, decides that
    // it stays text.
    EXPECT_EQ(k->label, "100");
    EXPECT_EQ(k->size, Vec2(1.5f, 2));
    EXPECT_EQ(k->offset, Vec3(1, 2, 3));
    // Hex pairs in the order red, green, blue, alpha: 80 is 128 and 40 is 64, each divided by 255.
    EXPECT_EQ(k->tint, (Color{1, 128 / 255.f, 0, 64 / 255.f}));
    EXPECT_EQ(k->gear, Gear::Reverse);
    EXPECT_EQ(nameOf(k->target), "Player1");
    ASSERT_EQ(k->targets.size(), 3u);
    EXPECT_EQ(nameOf(k->targets[0]), "Player1");
    EXPECT_EQ(nameOf(k->targets[1]), "Level1/Rock 2");
    // A null entry keeps its place in the list as an empty reference, so the entries after it
    // would not shift.
    EXPECT_TRUE(k->targets[2].isNone());
    EXPECT_EQ(k->speeds, (std::vector<float>{1, 2.5f}));
    EXPECT_EQ(k->words, (std::vector<std::string>{"a", "b c"}));
    EXPECT_EQ(k->targetAtAwake, "Player1") << "references are in place before the first awake";
    // Three numbers leave alpha out, and it becomes 1.
    EXPECT_EQ(object("Level1/Rock 2").getComponent<AllKinds>()->tint, (Color{0, 0.5f, 1, 1}));

    GameObject& player = object("Player1");
    EXPECT_FALSE(player.activeSelf());
    // The plain find skips inactive objects, although the object exists and was just reached
    // through object().
    EXPECT_EQ(world.find("Player1"), nullptr);
    EXPECT_FALSE(player.getComponent<Follower>()->enabled());
    EXPECT_EQ(player.getComponent<Follower>()->speed, 4.f);
}

TEST_F(Loaded, PrefabInstancesWithOverridesFindTheirOwnParts) {
    dir.write("prefabs/parts.yaml", R"(prefabs:
  - name: Truck
    tag: Player
    components:
      - type: Follower
        speed: 2
        target: Wheel
      - type: Spinner
        rate: 5
    children:
      - name: Wheel
        position: [1, 0, 0]
  - name: Convoy
    children:
      - prefab: Truck
        name: Lead
      - prefab: Truck
        name: Tail
        components:
          - type: Follower
            target: Lead
  - name: BigTruck
    prefab: Truck
    scale: 3
)");
    // Truck2 changes one field of Follower, switches Spinner off, and adds a component and a child
    // the template lacks. The two Convoys hold equally named parts, so a name looked up across the
    // whole scene could land in the wrong one.
    const std::string scene = dir.write("scenes/s.yaml", R"(prefabs: [parts.yaml]
objects:
  - prefab: Truck
  - prefab: Truck
    name: Truck2
    position: [10, 0, 0]
    components:
      - type: Follower
        speed: 7
      - type: Spinner
        enabled: false
      - type: AllKinds
        target: Truck2/Wheel
    children:
      - name: Trailer
  - prefab: Convoy
  - prefab: Convoy
    name: Convoy2
  - prefab: BigTruck
)");
    const auto loaded = loadSceneFile(world, types, scene);
    ASSERT_TRUE(loaded) << loaded.error();
    const std::vector<ComponentSource>& sources = *loaded;

    GameObject& first = object("Truck");
    EXPECT_EQ(first.tag(), "Player");
    EXPECT_EQ(first.getComponent<Follower>()->speed, 2.f);
    EXPECT_EQ(nameOf(first.getComponent<Follower>()->target), "Truck/Wheel");
    EXPECT_EQ(first.children().size(), 1u);

    GameObject& second = object("Truck2");
    EXPECT_EQ(second.tag(), "Player");
    EXPECT_EQ(second.getComponent<Follower>()->speed, 7.f);
    EXPECT_EQ(nameOf(second.getComponent<Follower>()->target), "Truck2/Wheel") << "its own wheel, not the first's";
    EXPECT_FALSE(second.getComponent<Spinner>()->enabled());
    EXPECT_EQ(second.getComponent<Spinner>()->rate, 5.f) << "fields not overridden keep the template's values";
    EXPECT_EQ(nameOf(second.getComponent<AllKinds>()->target), "Truck2/Wheel");
    // Entries for Follower and Spinner merge into the template's components instead of adding
    // second ones; AllKinds is the third.
    EXPECT_EQ(second.components().size(), 3u);
    // The template's Wheel and the instance's own Trailer: listing children adds to those of the
    // prefab.
    EXPECT_EQ(second.children().size(), 2u);
    // The instance stands at x = 10 and its wheel sits 1 further along.
    expectNear(object("Truck2/Wheel").position(), {11, 0, 0});
    // The lookup is itself the check, since object() throws when the child is missing.
    object("Truck2/Trailer");

    for (const char* convoy : {"Convoy", "Convoy2"}) {
        const std::string c = convoy;
        // Tail's override replaces the template's Wheel with Lead, which must be the Lead of the
        // same convoy. Lead has no override and keeps pointing at its own wheel.
        EXPECT_EQ(nameOf(object(c + "/Tail").getComponent<Follower>()->target), c + "/Lead");
        EXPECT_EQ(nameOf(object(c + "/Lead").getComponent<Follower>()->target), c + "/Lead/Wheel");
    }

    GameObject& big = object("BigTruck");
    expectNear(big.localScale(), {3, 3, 3});
    EXPECT_EQ(nameOf(big.getComponent<Follower>()->target), "BigTruck/Wheel") << "a prefab made of another prefab";

    // Template components point at the line placing the instance, overrides at their own entry.
    auto lineOf = [&](const Component* c) {
        for (const auto& s : sources)
            if (s.componentId == c->id()) return s.file + ":" + std::to_string(s.line);
        return std::string("?");
    };
    EXPECT_EQ(lineOf(first.getComponent<Follower>()), scene + ":3");
    EXPECT_EQ(lineOf(second.getComponent<Spinner>()), scene + ":10");
    EXPECT_EQ(lineOf(second.getComponent<AllKinds>()), scene + ":12");
    // One source per component: Truck 2, Truck2 3, four for each Convoy with its two trucks,
    // BigTruck 2.
    EXPECT_EQ(sources.size(), 2u + 3u + 4u + 4u + 2u);
}

// A scene read once is built again from that reading, without reading its files, until one of them changes;
// a file with a fault is never kept.
TEST_F(Loaded, ASceneIsReadAgainOnlyWhenOneOfItsFilesHasChanged) {
    const auto prefab = [&](int rate) {
        dir.write("prefabs/parts.yaml",
                  "prefabs:\n  - name: Truck\n    components:\n      - {type: Spinner, rate: " + std::to_string(rate) + "}\n");
    };
    const auto scene = [&](const std::string& name) {
        return dir.write("scenes/s.yaml", "prefabs: [parts.yaml]\nobjects:\n  - {prefab: Truck, name: " + name + "}\n");
    };
    prefab(5);
    const std::string path = scene("Lead");
    YamlSceneReader reader(types);
    // The defaults stand for "not reached": after a failed load the name is empty and the rate is
    // -1.
    struct Load {
        int advances = 0;
        std::string name;
        float rate = -1;
        std::string error;
    };
    // Loads once through the shared reader and counts the advance() calls until it reports ready.
    // Each call prepares afresh, so anything saved between two loads was kept by the reader. An
    // error returns before the world is cleared or built.
    const auto load = [&] {
        Load l;
        auto prepared = reader.prepare({0, "s", path});
        for (;;) {
            ++l.advances;
            const Result<bool> ready = (*prepared)->advance();
            if (!ready) {
                l.error = ready.error();
                return l;
            }
            if (*ready) break;
        }
        // Emptied first so that roots()[0] below is the object of this load and not one left by
        // the load before.
        world.clear();
        EXPECT_TRUE((*prepared)->instantiate(world));
        GameObject* o = world.roots().empty() ? nullptr : world.roots()[0];
        l.name = o ? o->name() : "";
        l.rate = o && o->getComponent<Spinner>() ? o->getComponent<Spinner>()->rate : -1;
        return l;
    };
    const Load first = load();
    EXPECT_GT(first.advances, 1) << "read, checked and resolved a step at a time";
    EXPECT_EQ(first.name, "Lead");
    EXPECT_EQ(first.rate, 5);
    EXPECT_EQ(reader.keptScenes(), 1u);

    const Load again = load();
    EXPECT_EQ(again.advances, 1) << "ready at once: nothing to read";
    EXPECT_EQ(again.name, "Lead");
    EXPECT_EQ(again.rate, 5);

    prefab(70);  // a prefab file changes
    EXPECT_EQ(load().rate, 70);
    // Lead and Tail are equally long, so the size of the file alone would not give this change
    // away.
    scene("Tail");  // the scene file changes
    EXPECT_EQ(load().name, "Tail");

    // The prefab file defines Truck but no Lorry, so the fault shows when the name is resolved,
    // not in the YAML itself.
    dir.write("scenes/s.yaml", "prefabs: [parts.yaml]\nobjects:\n  - {prefab: Lorry}\n");
    EXPECT_NE(load().error, "");
    EXPECT_EQ(reader.keptScenes(), 0u) << "the broken reading is not kept, nor the one it replaced";
    EXPECT_NE(load().error, "") << "and it is read, and refused, again";
}

struct ThroughSceneManager : Loaded {
    std::string good, bad;
    // The engine gets its types before the reader is made from them, and the reader is set before
    // the first load. If that load fails, the fatal assertion keeps the test body from running.
    void SetUp() override {
        engine.types() = types;
        engine.scenes().setReader(std::make_shared<YamlSceneReader>(engine.types()));
        good = dir.write("scenes/Good.yaml", "objects:\n  - name: GamePlay\n    components:\n      - type: Spinner\n");
        // The valid object Other comes before the faulty one, so a loader that created objects as
        // it went would leave Other behind and change the object count.
        bad = dir.write("scenes/Bad.yaml",
                        "objects:\n  - name: Other\n  - name: B\n    components:\n      - type: Follower\n"
                        "        target: Missing\n");
        // Gone.yaml is listed but never written, which gives the missing-file case.
        engine.scenes().setBuildList({{0, "Good", good}, {1, "Bad", bad}, {2, "Gone", dir.path("scenes/Gone.yaml")}});
        const Status loaded = engine.scenes().loadNow(*engine.scenes().entry(0));
        ASSERT_TRUE(loaded) << loaded.error();
    }
    void expectGoodSceneIntact() {
        EXPECT_EQ(engine.scenes().activeName(), "Good");
        EXPECT_EQ(world.objectCount(), 1u);
        // Fatal because the next line dereferences the result; it ends this helper, not the
        // calling test.
        ASSERT_NE(world.find("GamePlay"), nullptr);
        EXPECT_NE(world.find("GamePlay")->getComponent<Spinner>(), nullptr);
    }
};

TEST_F(ThroughSceneManager, FailedLoadKeepsThePreviousScene) {
    const std::string badError = bad + ":6: Follower.target: no object 'Missing' in the scene";
    EXPECT_EQ(engine.scenes().loadNow(*engine.scenes().entry(1)).error(), badError);
    expectGoodSceneIntact();

    // True although Bad cannot load: the result tells that the request was taken, not that the
    // content is good.
    EXPECT_TRUE(engine.scenes().loadScene("Bad"));
    engine.frame(0.02f);
    expectGoodSceneIntact();

    auto status = engine.scenes().loadSceneAsync(2);
    // The bound turns a load that never finishes into a failed expectation instead of a hang.
    for (int i = 0; i < 10 && !status->isDone; ++i) engine.frame(0.02f);
    EXPECT_TRUE(status->failed);
    EXPECT_EQ(status->error, dir.path("scenes/Gone.yaml") + ":1: no such file");
    expectGoodSceneIntact();
}

TEST_F(ThroughSceneManager, AsyncLoadReportsRisingProgress) {
    std::string text = "objects:\n";
    // Each object follows the next one and the last wraps round, (599 + 1) % 600 = 0, so nearly
    // all references point forwards to objects not yet read.
    for (int i = 0; i < 600; ++i)
        text += "  - name: O" + std::to_string(i) + "\n    components:\n      - {type: Follower, target: O" +
                std::to_string((i + 1) % 600) + "}\n";
    const std::string big = dir.write("scenes/Big.yaml", text);
    engine.scenes().setBuildList({{0, "Good", good}, {3, "Big", big}});

    auto status = engine.scenes().loadSceneAsync("Big");
    std::vector<float> seen;
    for (int i = 0; i < 100 && !status->isDone; ++i) {
        engine.frame(0.02f);
        // The frame that completes the load is left out: by then the scene has been swapped, and
        // progress is 1, which the checks below keep apart from the samples.
        if (!status->isDone) {
            seen.push_back(status->progress);
            EXPECT_EQ(engine.scenes().activeName(), "Good") << "the old scene runs on while the new one reads";
            EXPECT_EQ(world.objectCount(), 1u) << "nothing is created before the load completes";
        }
    }
    ASSERT_TRUE(status->isDone);
    EXPECT_FALSE(status->failed) << status->error;
    EXPECT_EQ(status->progress, 1.f);
    // Fatal, because front() and back() below need a list that is not empty.
    ASSERT_GE(seen.size(), 4u) << "the work is spread over several frames";
    for (size_t i = 1; i < seen.size(); ++i) EXPECT_GT(seen[i], seen[i - 1]);
    EXPECT_GT(seen.front(), 0.f);
    EXPECT_LT(seen.back(), 1.f);
    EXPECT_EQ(engine.scenes().activeName(), "Big");
    EXPECT_EQ(world.objectCount(), 600u);
    // The wrapped reference must lead to the very object that find returns, so pointers are
    // compared and not names.
    EXPECT_EQ(world.get(world.find("O599")->getComponent<Follower>()->target), world.find("O0"));
}

}  // namespace

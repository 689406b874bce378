/*
 * Drives scene loading through a fake reader, so no files are needed and failures can be chosen by
 * path. A load has two stages: prepare() with repeated advance() calls, which leave the world
 * alone, and instantiate(), which builds the objects. The fixture loads "Menu" at once and empties
 * the Probe journal, so each test starts from a known scene and sees only its own lines. The tests
 * then run frames by hand, because a requested load takes effect only at the end of a frame.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "probe.hpp"

using namespace rw;
using namespace rw::test;

namespace {

// A scene "file" is a list of object names; "bad" fails to read, as a broken file would, and "half" reads
// but fails after building two of its objects, as a prefab that cannot be found would.
class FakeReader : public SceneReader {
public:
    // One advance() stands for one name, so a scene of four names is ready on the fourth call and
    // its progress runs 0.25, 0.5, 0.75, 1.
    struct Prepared : PreparedScene {
        std::vector<std::string> names;
        size_t done = 0;
        bool failHalfway = false;
        Result<bool> advance() override { return ++done >= names.size(); }
        // An empty scene counts as complete, which also avoids dividing zero by zero.
        float progress() const override { return names.empty() ? 1 : float(done) / float(names.size()); }
        Status instantiate(World& world) override {
            for (const auto& n : names) {
                // Names end in their index, so "Half0" and "Half1" are already in the world when
                // "Half2" fails.
                if (failHalfway && n.back() == '2') return Failure{"half.yaml:9: no prefab 'Crane'"};
                // The label becomes the front part of the Probe's journal lines, such as
                // "Select3.enable".
                world.create(n).addComponent<Probe>()->label = n;
            }
            return {};
        }
    };
    Result<std::unique_ptr<PreparedScene>> prepare(const SceneEntry& e) override {
        // Fails before anything is built, so the current scene can stay; "half" instead fails
        // later, inside instantiate().
        if (e.path == "bad") return Failure{"bad.yaml:3: unknown component 'Drll'"};
        auto p = std::make_unique<Prepared>();
        p->failHalfway = e.path == "half";
        for (int i = 0; i < 4; ++i) p->names.push_back(e.name + std::to_string(i));
        return p;
    }
};

struct Scenes : ::testing::Test {
    Engine engine;
    void SetUp() override {
        engine.scenes().setReader(std::make_shared<FakeReader>());
        // The reader acts on the third value, the path, while the tests ask for scenes by index or
        // by name.
        engine.scenes().setBuildList({{0, "Menu", "menu"}, {1, "Select", "select"}, {2, "Broken", "bad"}, {3, "Half", "half"}});
        ASSERT_TRUE(engine.scenes().loadNow(*engine.scenes().entry(0)));
        takeJournal();
    }
};

TEST_F(Scenes, LoadWaitsForFrameEndAndKeepsKeptObjects) {
    GameObject& keeper = engine.world().create("SoundManager");
    engine.world().keepAcrossLoads(keeper);
    ASSERT_TRUE(engine.scenes().loadScene("Select"));
    EXPECT_NE(engine.world().find("Menu0"), nullptr) << "nothing changes before the frame ends";
    EXPECT_EQ(engine.scenes().activeIndex(), 0);
    engine.frame(0.016f);
    EXPECT_EQ(engine.world().find("Menu0"), nullptr);
    EXPECT_NE(engine.world().find("Select3"), nullptr);
    EXPECT_NE(engine.world().find("SoundManager"), nullptr);
    EXPECT_EQ(engine.scenes().activeIndex(), 1);
    EXPECT_EQ(engine.scenes().activeName(), "Select");
}

TEST_F(Scenes, AsyncLoadReportsProgressThenActivates) {
    auto op = engine.scenes().loadSceneAsync(1);
    std::vector<float> seen;
    // The limit of ten frames turns a load that never ends into a failed test instead of a hang.
    for (int i = 0; i < 10 && !op->isDone; ++i) {
        engine.frame(0.016f);
        seen.push_back(op->progress);
    }
    ASSERT_TRUE(op->isDone);
    EXPECT_FALSE(op->failed);
    EXPECT_GE(seen.size(), 4u) << "spread over frames";
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    EXPECT_EQ(seen.back(), 1.f);
    EXPECT_EQ(engine.scenes().activeName(), "Select");
}

// The coroutine keeps its reference parameters as references, so the engine and the flag must
// outlive it; both belong to the running test.
Routine waitForOwnLoad(Engine& engine, bool& ended) {
    std::shared_ptr<const AsyncLoad> load = engine.scenes().loadSceneAsync(1);
    auto loaded = [load] { return load->isDone; };  // named: see waitUntil
    co_await waitUntil(loaded);
    ended = true;
}

TEST_F(Scenes, ARoutineHoldingItsSceneLoadEndsWithItsScene) {
    // The routine's object goes with the scene it loads away from: the load must finish all the same.
    Probe* waiter = engine.world().find("Menu0")->getComponent<Probe>();
    bool ended = false;
    waiter->startRoutine(waitForOwnLoad(engine, ended));
    // The handle to the load is held inside the routine, so the test watches the active scene's
    // name instead.
    for (int i = 0; i < 10 && engine.scenes().activeName() != "Select"; ++i) engine.frame(0.016f);
    EXPECT_EQ(engine.scenes().activeName(), "Select");
    EXPECT_FALSE(ended) << "its routine ended with its object";
}

TEST_F(Scenes, FailedOrUnknownLoadKeepsCurrentScene) {
    auto op = engine.scenes().loadSceneAsync("Broken");
    engine.frame(0.016f);
    EXPECT_TRUE(op->failed);
    EXPECT_EQ(op->error, "bad.yaml:3: unknown component 'Drll'");
    EXPECT_NE(engine.world().find("Menu0"), nullptr);
    EXPECT_EQ(engine.scenes().activeName(), "Menu");
    // An index or a name outside the build list is refused at the call itself, and the frame below
    // shows that nothing was queued.
    EXPECT_FALSE(engine.scenes().loadScene(7));
    EXPECT_FALSE(engine.scenes().loadScene("Track"));
    engine.frame(0.016f);
    EXPECT_EQ(engine.scenes().activeName(), "Menu");
}

TEST_F(Scenes, AFailureWhileBuildingReportsItAndLeavesNothingOfTheNewScene) {
    GameObject& keeper = engine.world().create("SoundManager");
    engine.world().keepAcrossLoads(keeper);
    auto op = engine.scenes().loadSceneAsync("Half");
    for (int i = 0; i < 10 && !op->isDone; ++i) engine.frame(0.016f);
    ASSERT_TRUE(op->isDone);
    EXPECT_TRUE(op->failed);
    EXPECT_EQ(op->error, "half.yaml:9: no prefab 'Crane'");
    EXPECT_EQ(engine.world().find("Half0"), nullptr) << "what was built is taken down";
    EXPECT_NE(engine.world().find("SoundManager"), nullptr);
    // rfind(..., 0) can match only at the start of a line, so this says that no object of the
    // failed scene ever journalled anything, not even waking.
    for (const auto& line : takeJournal()) EXPECT_EQ(line.rfind("Half", 0), std::string::npos) << line;
    EXPECT_NE(engine.scenes().activeName(), "Half");

    // loadNow() reports the same failure as its return value, with no frame needed.
    EXPECT_EQ(engine.scenes().loadNow(*engine.scenes().entry(3)).error(), "half.yaml:9: no prefab 'Crane'");
    EXPECT_EQ(engine.world().find("Half1"), nullptr);
}

TEST_F(Scenes, NewSceneWakesBeforeItsFirstFrame) {
    engine.scenes().loadScene(1);
    engine.frame(0.016f);
    const auto lines = takeJournal();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), "Select3.enable") << "old scene torn down, then the new one woken";
    engine.frame(0.016f);
    // The journal was emptied above, so its front is the first thing the new frame did: start
    // waits for that frame, while enable came with the load.
    EXPECT_EQ(takeJournal().front(), "Select0.start");
}

}  // namespace

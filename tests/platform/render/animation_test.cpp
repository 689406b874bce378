// Clips, clip animations played by name and the animator's parameter-driven states.
#include <gtest/gtest.h>

#include "platform/core/engine.hpp"
#include "platform/render/animation.hpp"
#include "platform/render/animator.hpp"
#include "platform/render/model.hpp"

namespace rw {
namespace {

// Between two keys the value is linear: t = 3.5 lies halfway between the keys at 3 and 4, so y is
// 10. Before the first key and after the last the end value holds, and an empty list gives zero.
TEST(AnimationClip, SampleKeysInterpolatesAndHoldsTheEnds) {
    const std::vector<VectorKey> keys = {{1, {0, 0, 0}}, {3, {10, 0, 0}}, {4, {10, 20, 0}}};
    struct Case {
        float t;
        Vec3 expected;
    } cases[] = {{0, {0, 0, 0}}, {1, {0, 0, 0}}, {2, {5, 0, 0}}, {3, {10, 0, 0}}, {3.5f, {10, 10, 0}}, {9, {10, 20, 0}}};
    for (const Case& c : cases) EXPECT_EQ(sampleKeys(keys, c.t), c.expected) << "t=" << c.t;
    EXPECT_EQ(sampleKeys({}, 1), Vec3(0));
}

// An object with a child "arm", animated by test clips "test_swing" (loops) and "test_once" (holds).
struct AnimFixture : ::testing::Test {
    Engine engine;
    GameObject* root = nullptr;
    GameObject* arm = nullptr;
    // Both clips move only "arm", at rates that make the expected values easy to work out: the
    // swing turns it 90 degrees about y in 2 s, or 45 degrees per second, and the other raises it
    // 4 units in 1 s. Changing a length or a key changes the numbers in the tests below.
    void SetUp() override {
        AnimationClip swing;
        swing.name = "test_swing";
        swing.length = 2;
        swing.tracks.push_back({"arm", {}, {{0, {0, 0, 0}}, {2, {0, 90, 0}}}, {}});
        addClip(engine, swing);
        AnimationClip once;
        once.name = "test_once";
        once.length = 1;
        once.loop = false;
        once.tracks.push_back({"arm", {{0, {0, 0, 0}}, {1, {0, 4, 0}}}, {}, {}});
        addClip(engine, once);
        root = &engine.world().create("root");
        arm = &engine.world().create("arm", root);
    }
    // The fields are assigned inside the batch, so the clip list, the default clip and the
    // autoplay flag are all in place by the time it closes.
    Animation* addAnimation(std::vector<std::string> clips, std::string clip, bool autoPlay) {
        engine.world().beginBatch();
        auto* a = root->addComponent<Animation>();
        a->clips = std::move(clips);
        a->clip = std::move(clip);
        a->playAutomatically = autoPlay;
        engine.world().endBatch();
        return a;
    }
};

TEST_F(AnimFixture, TheDefaultClipPlaysByItselfAndLoops) {
    addAnimation({"test_swing"}, "test_swing", true);
    engine.frame(0.f);  // start()
    engine.frame(0.25f);
    engine.frame(0.25f);
    // Two frames of 0.25 s make 0.5 s, and 0.5 * 45 = 22.5 degrees.
    EXPECT_NEAR(arm->localEulerAngles().y, 22.5f, 0.05f);
    for (int i = 0; i < 7; ++i) engine.frame(0.25f);  // 2.25 s: wrapped to 0.25 s
    EXPECT_NEAR(arm->localEulerAngles().y, 11.25f, 0.05f);
}

TEST_F(AnimFixture, PlayByNameStopsAtTheEndOfANonLoopingClip) {
    Animation* a = addAnimation({"test_swing", "test_once"}, "test_swing", false);
    // With autoplay off, a frame neither starts the default clip nor moves the arm.
    engine.frame(0.1f);
    EXPECT_FALSE(a->isPlaying());
    EXPECT_EQ(arm->localPosition(), Vec3(0));
    ASSERT_TRUE(a->play("test_once"));
    EXPECT_TRUE(a->isPlaying("test_once"));
    engine.frame(0.25f);
    EXPECT_NEAR(arm->localPosition().y, 1.f, 1e-4f);
    engine.frame(0.25f);
    engine.frame(0.25f);
    // The clip has now run 3 * 0.25 + 0.3 = 1.05 s, past its length of 1 s, so it stops with y at
    // the last key's 4 and does not overshoot to 4.2.
    engine.frame(0.3f);
    EXPECT_FALSE(a->isPlaying());
    EXPECT_NEAR(arm->localPosition().y, 4.f, 1e-4f);  // holds the last pose
    engine.frame(0.3f);
    EXPECT_NEAR(arm->localPosition().y, 4.f, 1e-4f);
}

// A refused play returns false and leaves nothing playing. Listing a name is not enough either:
// problems() reports a listed clip that the engine does not know, while "test_swing" adds no
// entry.
TEST_F(AnimFixture, ClipsNotListedOrUnknownAreRefusedAndReported) {
    Animation* a = addAnimation({"test_swing"}, "test_swing", false);
    EXPECT_FALSE(a->play("test_once"));  // exists but is not one of this animation's clips
    EXPECT_FALSE(a->play("nothing"));
    EXPECT_FALSE(a->isPlaying());
    a->clips.push_back("nothing");
    const auto problems = a->problems();
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0], "Animation on 'root': unknown clip 'nothing' (field clips)");
}

TEST_F(AnimFixture, AClipFreezesWithTheTimeScale) {
    addAnimation({"test_swing"}, "test_swing", true);
    engine.frame(0.25f);
    const float before = arm->localEulerAngles().y;
    // The frame below still passes 0.25 s, so only the time scale can hold the pose. The
    // comparison is exact because no time at all may reach the clip.
    engine.time().timeScale = 0;
    engine.frame(0.25f);
    EXPECT_EQ(arm->localEulerAngles().y, before);
}

// The text is a clip name, then optionally a colon and terms joined by "&&". Without a colon there
// are no terms, but a colon with nothing after it is an error, as is an empty clip name, a
// parameter that starts with a digit or a comparison with something other than a number. Spaces
// around the parts do not matter.
TEST(AnimatorState, ParsesStatesAndRejectsMalformedOnes) {
    struct Case {
        const char* text;
        bool ok;
        const char* clip;
        size_t terms;
    } cases[] = {
        {"idle", true, "idle", 0},
        {"run: Run", true, "run", 1},
        {" walk :  Walk && !Run ", true, "walk", 2},
        {"fast: Speed >= 2.5 && Speed != 9", true, "fast", 2},
        {"x: a<1&&b>2&&c==0", true, "x", 3},
        {": Walk", false, "", 0},
        {"walk:", false, "", 0},
        {"walk: 3Walk", false, "", 0},
        {"walk: Speed > fast", false, "", 0},
        {"walk: Walk &&", false, "", 0},
        {"walk: > 2", false, "", 0},
    };
    for (const Case& c : cases) {
        const auto s = AnimatorState::parse(c.text);
        EXPECT_EQ(s.ok(), c.ok) << c.text << " " << s.error();
        // The value is read only when parsing succeeded, so a row that wrongly fails is reported
        // by the check above and the loop goes on.
        if (s && c.ok) {
            EXPECT_EQ(s->clip, c.clip);
            EXPECT_EQ(s->terms.size(), c.terms);
        }
        if (!c.ok) {
            EXPECT_FALSE(s.error().empty()) << c.text;
        }
    }
}

TEST(AnimatorState, ConditionsReadBoolsAndFloats) {
    const auto s = AnimatorState::parse("c: Walk && !Run && Speed > 1.5 && Speed <= 3");
    ASSERT_TRUE(s);
    struct Case {
        float walk, run, speed;
        bool holds;
    } cases[] = {{1, 0, 2, true}, {1, 1, 2, false}, {0, 0, 2, false}, {1, 0, 1.5f, false}, {1, 0, 3, true}, {1, 0, 3.1f, false}};
    for (const Case& c : cases) {
        const std::unordered_map<std::string, float> p = {{"Walk", c.walk}, {"Run", c.run}, {"Speed", c.speed}};
        EXPECT_EQ(s->holds(p), c.holds) << c.walk << c.run << c.speed;
    }
    EXPECT_FALSE(s->holds({})) << "unset parameters read false";
}

TEST(Animator, ParametersChooseTheClipAndAChangeRestartsIt) {
    Engine engine;
    World& w = engine.world();
    w.beginBatch();
    GameObject* worker = spawnModel(w, "worker", nullptr);
    auto* an = worker->addComponent<Animator>();
    // States are tried in the order listed and the first that holds wins. The last has no
    // condition, so it is the fallback; listed first it would hide the other two.
    an->states = {"worker_run: Run", "worker_walk: Walk", "worker_idle"};
    w.endBatch();
    engine.frame(0.1f);
    EXPECT_EQ(an->currentClip(), "worker_idle");
    an->setBool("Walk", true);
    engine.frame(0.1f);
    EXPECT_EQ(an->currentClip(), "worker_walk");
    an->setBool("Run", true);  // the run state is listed first, so it wins while both are set
    engine.frame(0.1f);
    EXPECT_EQ(an->currentClip(), "worker_run");
    an->setBool("Run", false);
    an->setBool("Walk", false);
    engine.frame(0.1f);
    EXPECT_EQ(an->currentClip(), "worker_idle");
    // "Speed" was not set anywhere in this test and reads as 0.
    EXPECT_TRUE(an->getFloat("Speed") == 0 && !an->getBool("Walk"));
}

// The second state fails to parse because the term after its "&&" is empty, which is why the
// message quotes ''. The third parses but names a clip that does not exist. Problems come in the
// order of the states, and the sound first state adds none.
TEST(Animator, ReportsStatesThatDoNotParseOrNameNoClip) {
    Engine engine;
    GameObject& o = engine.world().create("Dude");
    auto* an = o.addComponent<Animator>();
    an->states = {"worker_idle", "worker_walk: Walk &&", "moonwalk: Walk"};
    const auto p = an->problems();
    ASSERT_EQ(p.size(), 2u);
    EXPECT_EQ(p[0], "Animator on 'Dude': bad condition '' (field states)");
    EXPECT_EQ(p[1], "Animator on 'Dude': unknown clip 'moonwalk' (field states)");
    engine.frame(0.1f);
    EXPECT_EQ(an->currentClip(), "worker_idle") << "the good states still play";
}

}  // namespace
}  // namespace rw

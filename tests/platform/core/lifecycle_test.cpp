/*
 * Runs an engine frame by frame and checks which component callbacks happen, and in what order.
 * Probe components write a line such as "p.awake" to a shared journal, and takeJournal hands over
 * the lines gathered since it was last called. Each test therefore alternates between an action
 * and a look at the journal, and a call whose result is dropped clears away lines the test doesn't
 * care about. Frame lengths are chosen against a fixed step of 0.02 seconds.
 */
#include <gtest/gtest.h>

#include "probe.hpp"

using namespace rw;
using namespace rw::test;
using Lines = std::vector<std::string>;

namespace {

struct Lifecycle : ::testing::Test {
    Engine engine;
    void SetUp() override {
        engine.time().fixedDeltaTime = 0.02f;
        // The journal is shared between tests, so lines left by an earlier one are dropped here.
        takeJournal();
    }
};

TEST_F(Lifecycle, FirstFramesRunInDocumentedOrder) {
    GameObject& o = engine.world().create("a");
    o.addComponent<Probe>();
    // Outside a batch a component wakes within addComponent, while start waits for the next frame.
    EXPECT_EQ(takeJournal(), (Lines{"p.awake", "p.enable"}));
    engine.frame(0.02f);
    EXPECT_EQ(takeJournal(), (Lines{"p.start", "p.fixed", "p.update", "p.late"}));
    engine.frame(0.01f);  // half a step: no fixed update this frame
    EXPECT_EQ(takeJournal(), (Lines{"p.update", "p.late"}));
    // The two halves add up: 0.01 left from the last frame plus 0.01 makes one step of 0.02.
    engine.frame(0.01f);
    EXPECT_EQ(takeJournal(), (Lines{"p.fixed", "p.update", "p.late"}));
    engine.world().destroy(o);
    EXPECT_TRUE(takeJournal().empty()) << "destroy waits for the end of the frame";
    // A frame of no length still updates the object once more before removing it, but makes no
    // fixed step.
    engine.frame(0.0f);
    EXPECT_EQ(takeJournal(), (Lines{"p.update", "p.late", "p.disable", "p.destroy"}));
}

TEST_F(Lifecycle, BatchWakesOnlyOnceAllObjectsExist) {
    World& w = engine.world();
    w.beginBatch();
    auto* a = w.create("a").addComponent<Probe>();
    // The label is set after addComponent, yet the first line already carries it, because the
    // batch holds back awake.
    a->label = "a";
    auto* b = w.create("b").addComponent<Probe>();
    b->label = "b";
    EXPECT_TRUE(takeJournal().empty());
    w.endBatch();
    EXPECT_EQ(takeJournal(), (Lines{"a.awake", "a.enable", "b.awake", "b.enable"}));
}

TEST_F(Lifecycle, InactiveAndDisabledComponents) {
    World& w = engine.world();
    GameObject& parent = w.create("parent");
    parent.setActive(false);
    GameObject& child = w.create("child", &parent);
    auto* p = child.addComponent<Probe>();
    engine.frame(0.02f);
    EXPECT_TRUE(takeJournal().empty()) << "nothing runs under an inactive parent";

    parent.setActive(true);
    EXPECT_EQ(takeJournal(), (Lines{"p.awake", "p.enable"}));
    p->setEnabled(false);
    EXPECT_EQ(takeJournal(), (Lines{"p.disable"}));
    engine.frame(0.02f);
    EXPECT_TRUE(takeJournal().empty()) << "a disabled component neither starts nor updates";
    p->setEnabled(true);
    // Start comes only now, in the first frame that finds the component enabled.
    engine.frame(0.02f);
    EXPECT_EQ(takeJournal(), (Lines{"p.enable", "p.start", "p.fixed", "p.update", "p.late"}));
    parent.setActive(false);
    EXPECT_EQ(takeJournal(), (Lines{"p.disable"}));
}

TEST_F(Lifecycle, ContactsReachDisabledComponentsButNotInactiveObjects) {
    World& w = engine.world();
    GameObject& o = w.create("truck");
    auto* enabled = o.addComponent<Probe>();
    enabled->label = "on";
    auto* disabled = o.addComponent<Probe>();
    disabled->label = "off";
    disabled->setEnabled(false);
    takeJournal();
    const Contact c{ObjectRef{}, "Collider1", "MissionCollider"};
    w.dispatchContact(o.ref(), ContactKind::TriggerEnter, c);
    EXPECT_EQ(takeJournal(), (Lines{"on.trigger:Collider1", "off.trigger:Collider1"}));

    w.destroy(*enabled);
    // Lets the removal finish; the lines it writes are dropped next.
    engine.frame(0);
    takeJournal();
    w.dispatchContact(o.ref(), ContactKind::TriggerEnter, c);
    EXPECT_EQ(takeJournal(), (Lines{"off.trigger:Collider1"})) << "a removed component hears nothing";

    o.setActive(false);
    // The remaining probe is the disabled one that heard the contact a moment ago, so the silence
    // comes from the inactive object.
    w.dispatchContact(o.ref(), ContactKind::TriggerEnter, c);
    EXPECT_TRUE(takeJournal().empty());
}

TEST_F(Lifecycle, FixedStepsFollowScaledTime) {
    GameObject& o = engine.world().create("a");
    o.addComponent<Probe>();
    // Gets start out of the way before steps are counted.
    engine.frame(0);
    takeJournal();
    struct Case {
        float timeScale, frame;
        int fixedSteps;
    };
    // Steps are frame times scale over 0.02: 0.1 gives 5, and 0.08 at half speed gives 2. Five
    // seconds would be 250 steps but stops at 16. That case comes last, so time it leaves over
    // can't reach another.
    for (Case c : {Case{1, 0.1f, 5}, Case{0, 0.1f, 0}, Case{0.5f, 0.08f, 2}, Case{1, 5.f, 16}}) {
        engine.time().timeScale = c.timeScale;
        engine.frame(c.frame);
        const Lines lines = takeJournal();
        EXPECT_EQ(std::count(lines.begin(), lines.end(), "p.fixed"), c.fixedSteps)
            << "scale " << c.timeScale << " frame " << c.frame;
    }
}

}  // namespace

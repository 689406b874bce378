/*
 * Exercises a world's objects: lookup by name, tag and path, handles that outlive what they name,
 * transforms through parent chains, and calls by method name. Each test builds its own Engine and
 * works on that engine's world, so objects don't pass between tests. Destruction is deferred: an
 * object marked by destroy() stays alive until a frame ends or flushDestroyed() runs, and tests
 * that look for its absence do one of these first. Where the engine keeps cached answers, the
 * tests compare them with a fresh search or with a value recomputed from local data.
 */
#include <gtest/gtest.h>

#include "platform/core/found_by_name.hpp"
#include "platform/core/weak.hpp"
#include "probe.hpp"

using namespace rw;
using namespace rw::test;

namespace {

TEST(Objects, FindSeesOnlyActiveObjects) {
    Engine engine;
    World& w = engine.world();
    GameObject& level = w.create("Level1");
    GameObject& rock = w.create("Rock", &level);
    EXPECT_EQ(w.find("Rock"), &rock);
    // Switching off the parent is enough to hide Rock from find(), though Rock's own switch is
    // untouched; findIncludingInactive() ignores both.
    level.setActive(false);
    EXPECT_EQ(w.find("Rock"), nullptr) << "inactive parent hides the child";
    EXPECT_EQ(w.find("Level1"), nullptr);
    EXPECT_EQ(w.findIncludingInactive("Rock"), &rock);
    GameObject& other = w.create("Rock");
    EXPECT_EQ(w.find("Rock"), &other);
    level.setActive(true);
    EXPECT_EQ(w.find("Rock"), &rock) << "the earliest created among equals";
    rock.setName("Rock2");
    EXPECT_EQ(w.find("Rock"), &other);
    EXPECT_EQ(w.find("Rock2"), &rock);
}

TEST(Objects, AKeptFindAnswersAsFindDoesAfterEveryChange) {
    Engine engine;
    World& w = engine.world();
    FoundByName bit("drill");
    // Compares pointers, so two nulls agree as well, which is what the first call expects. The
    // same FoundByName is asked after each change, so an answer it kept too long would differ from
    // the fresh find().
    auto same = [&](const char* after) { EXPECT_EQ(bit.in(w), w.find("drill")) << after; };
    same("nothing there");
    GameObject& first = w.create("drill");
    same("made");
    GameObject& holder = w.create("holder");
    GameObject& second = w.create("drill", &holder);
    first.setActive(false);
    // Pins the answer to one object, because same() alone would also pass if both lookups were
    // wrong in the same way.
    EXPECT_EQ(bit.in(w), &second);
    same("the first switched off");
    holder.setActive(false);
    same("the second's parent switched off");
    first.setActive(true);
    holder.setActive(true);
    same("both on again: the earlier made wins");
    first.setName("bit");
    same("renamed");
    second.setParent(nullptr);
    same("re-parented");
    w.destroy(second);
    // Completes the destruction without running a frame; until then the marked object is still
    // alive.
    w.flushDestroyed();
    same("destroyed");
    w.create("drill");
    same("made again");
}

TEST(Objects, TagsAndPaths) {
    Engine engine;
    World& w = engine.world();
    GameObject& a = w.create("a");
    GameObject& b = w.create("b", &a);
    GameObject& c = w.create("c", &b);
    c.setTag("MissionCollider");
    b.setTag("MissionCollider");
    // c was tagged before b, yet b is found first: the order of tagging doesn't decide.
    EXPECT_EQ(w.findWithTag("MissionCollider"), &b);
    EXPECT_EQ(w.findAllWithTag("MissionCollider").size(), 2u);
    EXPECT_EQ(a.findChild("b/c"), &c);
    EXPECT_EQ(a.findChild("b/x"), nullptr);
    b.setActive(false);
    EXPECT_EQ(a.findChild("b/c"), &c) << "paths see inactive children";
    // Switching off b takes c with it, so the tag search loses both while the path lookup above
    // still reaches c.
    EXPECT_TRUE(w.findAllWithTag("MissionCollider").empty());
}

TEST(Objects, HandlesReadAbsentAfterDestroy) {
    Engine engine;
    World& w = engine.world();
    GameObject& parent = w.create("parent");
    GameObject& child = w.create("child", &parent);
    auto* probe = child.addComponent<Probe>();
    const ObjectRef pr = parent.ref(), cr = child.ref();
    Weak<Probe> weak = probe;
    w.destroy(parent);
    EXPECT_TRUE(w.alive(cr)) << "alive until the frame ends";
    // A frame of zero seconds still carries out the pending destruction.
    engine.frame(0);
    EXPECT_FALSE(w.alive(pr));
    EXPECT_FALSE(w.alive(cr)) << "children go with their parent";
    EXPECT_EQ(weak.get(), nullptr);
    GameObject& reuse = w.create("reuse");
    EXPECT_NE(reuse.ref(), cr) << "a reused slot carries a new generation";
    EXPECT_FALSE(w.alive(cr));
    EXPECT_EQ(w.find("child"), nullptr);
}

// The parent stands at x = 10, turned 90 degrees about y, which carries the child's local (0, 0,
// 1) to (1, 0, 0); the child is therefore at x = 11, z = 0. Leaving or joining a parent by plain
// setParent() keeps the world pose, so the local values must be rewritten, and the freed child
// holds the 90 degrees itself.
TEST(Objects, WorldTransformsComposeAndReparentKeepsPose) {
    Engine engine;
    World& w = engine.world();
    GameObject& p = w.create("p");
    p.setLocalPosition({10, 0, 0});
    p.setLocalEulerAngles({0, 90, 0});
    GameObject& c = w.create("c", &p);
    c.setLocalPosition({0, 0, 1});
    const Vec3 world = c.position();
    EXPECT_NEAR(world.x, 11, 1e-5);
    EXPECT_NEAR(world.z, 0, 1e-5);
    c.setParent(nullptr);
    EXPECT_NEAR(glm::distance(c.position(), world), 0, 1e-5);
    EXPECT_NEAR(c.eulerAngles().y, 90, 1e-3);
    c.setPosition({1, 2, 3});
    c.setParent(&p);
    EXPECT_NEAR(glm::distance(c.position(), Vec3(1, 2, 3)), 0, 1e-5);
}

// Recomputes the world matrix from the root down without any cache: for a root r, its child p and
// p's child o the result is r * p * o.
Mat4 chainOfLocals(const GameObject& o) {
    const GameObject* p = o.parent();
    return p ? chainOfLocals(*p) * o.localMatrix() : o.localMatrix();
}
// Normalises after each product but leaves a root's rotation as it is. The test compares with ==,
// so a different order of products or normalising could fail on rounding alone.
Quat chainOfRotations(const GameObject& o) {
    const GameObject* p = o.parent();
    return p ? glm::normalize(chainOfRotations(*p) * o.localRotation()) : o.localRotation();
}
// Multiplies the scales component by component and leaves rotation out, so this is not the scale
// one would read off a sheared world matrix.
Vec3 chainOfScales(const GameObject& o) {
    const GameObject* p = o.parent();
    return p ? chainOfScales(*p) * o.localScale() : o.localScale();
}

// World transforms and the root list are cached: a long mixed run of moves, re-parentings, creations and
// destructions, with reads in between in every order, must always see what the chain of local transforms says.
TEST(Objects, CachedWorldMatricesAndRootsFollowEveryChange) {
    Engine engine;
    World& w = engine.world();
    std::vector<ObjectRef> refs;
    // The parent of object i is (i - 1) / 2, a binary tree: 1 and 2 hang under 0, 3 and 4 under 1,
    // 5 and 6 under 2, 7 under 3. Refs are kept instead of pointers because many of these objects
    // will be destroyed.
    for (int i = 0; i < 8; ++i) refs.push_back(w.create("o" + std::to_string(i), i > 0 ? w.get(refs[size_t(i - 1) / 2]) : nullptr).ref());
    uint32_t seed = 12345;
    // A small generator with a fixed seed, so a failure can be repeated. The unsigned arithmetic
    // wraps at 32 bits, and the shift drops the low bits, which repeat after short periods in a
    // generator of this kind. n must not be 0.
    auto next = [&](uint32_t n) {
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) % n;
    };
    for (int step = 0; step < 600; ++step) {
        std::vector<GameObject*> live;
        for (ObjectRef r : refs)
            if (GameObject* o = w.get(r)) live.push_back(o);
        // Destroying one object takes its whole subtree, so a single step can empty the world even
        // though it starts with more than four objects.
        if (live.empty()) {
            refs.push_back(w.create("n").ref());
            continue;
        }
        GameObject& o = *live[next(uint32_t(live.size()))];
        switch (next(7)) {
            case 0: o.setLocalPosition(Vec3(float(next(9)), float(next(5)) - 2, 1)); break;
            case 1: o.setLocalEulerAngles(Vec3(float(next(90)), float(next(360)), 0)); break;
            case 2: o.setLocalScale(Vec3(1 + float(next(3)), 1, 2)); break;
            case 3: o.setPosition(Vec3(float(next(7)), 3, float(next(4)))); break;
            case 4: {
                GameObject* parent = next(3) == 0 ? nullptr : live[next(uint32_t(live.size()))];
                // Both kinds of re-parenting must refresh the caches: one rewrites the local
                // values to hold the pose, the other keeps them and lets the pose change.
                const bool keepWorld = next(2) == 0;
                // A cycle is a caller's mistake, which stops a debug build (tested on its own): re-parent only
                // where it is allowed.
                bool cycle = false;
                // Climbs from the proposed parent to its root. Meeting o on the way means o would
                // end up under itself; the walk starts at the parent, so choosing o as its own
                // parent is caught too.
                for (const GameObject* a = parent; a && !cycle; a = a->parent()) cycle = a == &o;
                if (!cycle) o.setParent(parent, keepWorld);
                break;
            }
            case 5:
                if (live.size() > 4) {
                    w.destroy(o);
                    w.flushDestroyed();
                }
                break;
            case 6: refs.push_back(w.create("n", next(2) == 0 ? &o : nullptr).ref()); break;
        }
        std::vector<GameObject*> roots;
        std::vector<GameObject*> byAge;
        // refs is in order of creation, so the expected root list is as well: an object that
        // becomes a root late still takes its place by age, not at the end.
        for (ObjectRef r : refs)
            if (GameObject* x = w.get(r)) {
                byAge.push_back(x);
                if (!x->parent()) roots.push_back(x);
            }
        ASSERT_EQ(w.roots(), roots) << "step " << step;
        // Read in a different order each step, so some reads find a parent cached and a child stale.
        for (size_t k = 0, n = byAge.size(), start = n ? next(uint32_t(n)) : 0; k < n; ++k) {
            const GameObject& x = *byAge[(start + k * 3) % n];
            // Each cached part on its own, so one part may be filled while another is stale.
            switch (next(4)) {
                // Reading nothing leaves this object's caches as they are, so later changes can
                // pile up before the next read.
                case 0: break;
                case 1: ASSERT_EQ(x.worldMatrix(), chainOfLocals(x)) << "step " << step << ", " << x.name(); break;
                case 2: ASSERT_EQ(x.rotation(), chainOfRotations(x)) << "step " << step << ", " << x.name(); break;
                case 3: ASSERT_EQ(x.lossyScale(), chainOfScales(x)) << "step " << step << ", " << x.name(); break;
            }
        }
    }
}

TEST(Objects, EulerRoundTrip) {
    for (Vec3 e : {Vec3(0, -90, 0), Vec3(10, 20, 30), Vec3(0, 0, 0), Vec3(350, 180, 5)}) {
        const Quat q = quatFromEulerDegrees(e);
        const Quat back = quatFromEulerDegrees(eulerDegreesFromQuat(q));
        // q and -q are the same rotation, so the dot product may come out near 1 or near -1.
        // Comparing rotations instead of angles matters because the angles can return in another
        // form, as -90 does below as 270.
        EXPECT_NEAR(std::fabs(glm::dot(q, back)), 1, 1e-5) << e.x << "," << e.y << "," << e.z;
    }
    EXPECT_NEAR(eulerDegreesFromQuat(quatFromEulerDegrees({0, -90, 0})).y, 270, 1e-3);
}

TEST(Objects, MessagesAndCallsByName) {
    Engine engine;
    GameObject& o = engine.world().create("o");
    auto* a = o.addComponent<Probe>();
    auto* b = o.addComponent<Probe>();
    // sendMessage() reaches both Probes on the object, while call() below addresses one component.
    // Each returns false when nobody answers to the name.
    EXPECT_TRUE(o.sendMessage("ping"));
    EXPECT_EQ(a->pings, 1);
    EXPECT_EQ(b->pings, 1);
    EXPECT_TRUE(a->call("pingArg", 7));
    EXPECT_EQ(a->lastArg, 7);
    EXPECT_FALSE(o.sendMessage("nope"));
    // Float methods (slider handlers) keep their own table: each kind answers only to its own call.
    EXPECT_TRUE(a->callWithFloat("pingFloat", 0.25f));
    EXPECT_EQ(a->lastFloat, 0.25f);
    EXPECT_FALSE(a->callWithFloat("pingArg", 1.f));
    EXPECT_FALSE(a->call("pingFloat"));
}

class Manager : public Component {
    RW_COMPONENT(Manager)
public:
    static void describe(TypeBuilder<Manager>&) {}
    static Weak<Manager> instance;
    // The first Manager to wake takes the instance; a later one finds it taken and has its own
    // object destroyed, which is complete once the frame ends.
    void awake() override { claimSingleInstance(instance, this); }
};
Weak<Manager> Manager::instance;

TEST(Objects, SingleInstanceFirstWinsAndSurvivesLoads) {
    Engine engine;
    World& w = engine.world();
    auto* first = w.create("SoundManager").addComponent<Manager>();
    auto* second = w.create("SoundManager").addComponent<Manager>();
    engine.frame(0);
    EXPECT_EQ(Manager::instance.get(), first);
    EXPECT_EQ(w.findAllWithTag("Untagged").size(), 1u) << "the later copy destroyed itself";
    (void)second;
    w.create("scenery");
    // Only "scenery" goes. The test never calls keepAcrossLoads() itself, so the first Manager's
    // object survives through its claim.
    w.unloadScene();
    EXPECT_EQ(Manager::instance.get(), first);
    EXPECT_EQ(w.objectCount(), 1u);
}

}  // namespace

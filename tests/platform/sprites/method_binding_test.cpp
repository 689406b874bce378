/*
 * Calls component methods by their registered names on a referenced object, and checks the same
 * kind of binding without calling it. The call reports success as a bool, while the check writes
 * its findings into a report under the name of the field that holds the binding.
 */
#include <gtest/gtest.h>

#include "platform/sprites/method_binding.hpp"
#include "screen_fixture.hpp"

namespace rw::test {
namespace {

TEST(MethodBinding, CallsByNameWithTheRightArgument) {
    Engine engine;
    GameObject& o = engine.world().create("GamePlay");
    auto* r = o.addComponent<Recorder>();
    World& w = engine.world();
    EXPECT_TRUE(callBound(w, o.ref(), "a", 0, "test"));
    EXPECT_TRUE(callBound(w, o.ref(), "level", 3, "test"));
    EXPECT_TRUE(callBoundWithFloat(w, o.ref(), "volume", 0.25f, "test"));  // a float method gets the float
    EXPECT_TRUE(callBoundWithFloat(w, o.ref(), "level", 6.6f, "test"));    // an int one gets it rounded
    EXPECT_TRUE(callBoundWithFloat(w, o.ref(), "b", 0.5f, "test"));        // a plain one just runs
    EXPECT_EQ(r->calls, (std::vector<std::string>{"a", "level 3", "volume 0.25", "level 7", "b"}));

    // Bad bindings are refused, never a crash.
    EXPECT_FALSE(callBound(w, o.ref(), "nope", 0, "test"));
    EXPECT_FALSE(callBound(w, ObjectRef{}, "a", 0, "test"));
    EXPECT_FALSE(callBound(w, o.ref(), "", 0, "test"));
    // The reference is copied before the object goes, since `o` must not be used after the flush;
    // the stale reference has to be refused as well.
    const ObjectRef gone = o.ref();
    w.destroy(o);
    w.flushDestroyed();
    EXPECT_FALSE(callBoundWithFloat(w, gone, "volume", 1, "test"));
}

TEST(MethodBinding, SceneCheckNamesTheFaultyBinding) {
    Engine engine;
    GameObject& o = engine.world().create("GamePlay");
    o.addComponent<Recorder>();
    const World& w = engine.world();
    struct Case {
        ObjectRef target;
        std::string method;
        std::vector<std::string> expected;
    };
    // An empty method name means that nothing is bound, so it passes with or without a target.
    // Once a name is given, both the target and a method of that name are required.
    const std::vector<Case> cases = {
        {o.ref(), "a", {}},
        {o.ref(), "volume", {}},
        {{}, "", {}},
        {o.ref(), "", {}},
        {o.ref(), "PauseBtnUp", {"onClick: no component on 'GamePlay' has a method 'PauseBtnUp'"}},
        {{}, "a", {"onClick: 'a' has no target object (set onClickTarget)"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.method);
        ContractReport r;
        checkBound(w, c.target, c.method, "onClick", r);
        EXPECT_EQ(r.breaches(), c.expected);
    }
}

}  // namespace
}  // namespace rw::test

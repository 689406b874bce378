/*
 * Parses tween parameters for a position tween and checks the defaults, equality and exact error
 * lines. The Requests fixture owns an engine with one object, and its move method hands that
 * object and the parameters to TweenRequest::parse. The bad-parameter cases capture the log around
 * the call, so messages and result are checked together. A bad optional value costs one line and
 * falls back, while a request left without a target comes back empty.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "support/log_capture.hpp"
#include "platform/core/engine.hpp"
#include "platform/tween/tween_request.hpp"

using namespace rw;

namespace {

struct Requests : ::testing::Test {
    Engine engine;
    // Must stay below engine, as members are initialised in order. The reference points into the
    // engine's world and is good only as long as the engine lives.
    GameObject& box = engine.world().create("Box");
    std::optional<TweenRequest> move(const TweenArgs& args) {
        return TweenRequest::parse(TweenProperty::position(), box, args);
    }
};

TEST_F(Requests, DefaultsAndSpellingsOfTheSameRequestCompareEqual) {
    const auto plain = move({{"x", 1}});
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->time, 1.f);
    EXPECT_EQ(plain->delay, 0.f);
    EXPECT_EQ(plain->ease, Ease::OutExpo);
    EXPECT_EQ(plain->loop, LoopType::None);
    EXPECT_FALSE(plain->local);
    EXPECT_EQ(plain->onCompleteTarget, box.ref()) << "completion goes to the tweened object unless told";
    // Only x was given, so y and z are not driven by this request.
    EXPECT_EQ(plain->axes, glm::bvec3(true, false, false));

    const auto a = move({{"x", 35}, {"time", 1}, {"isLocal", true}, {"looptype", "pingPong"}, {"easetype", "linear"}});
    // The same request as a, with other letter case, enum values in place of names, a double in
    // place of an int, and the default completion target spelled out. Equality must look at the
    // parsed values only.
    const auto b = move({{"EASETYPE", Ease::Linear}, {"LoopType", LoopType::PingPong}, {"islocal", true},
                         {"x", 35.0}, {"Time", 1.f}, {"oncompletetarget", box}});
    ASSERT_TRUE(a && b);
    EXPECT_EQ(*a, *b);
    // Differs from a in looptype alone, which shows that the comparison does not pass everything.
    const auto c = move({{"x", 35}, {"time", 1}, {"isLocal", true}, {"looptype", "loop"}, {"easetype", "linear"}});
    EXPECT_NE(*a, *c);
}

TEST_F(Requests, BadParametersAreReportedInOneLineEachAndLeftOut) {
    // One parameter list, the log lines it must cause in their order, and whether a request is
    // still returned.
    struct Case {
        TweenArgs args;
        std::vector<std::string> log;
        bool kept;
    };
    const Case cases[] = {
        {{{"x", 1}, {"easeType", "easeOutQaud"}},
         {"error: tween moveTo of 'Box': unknown ease type 'easeOutQaud', running linear"}, true},
        {{{"x", 1}, {"time", -1}}, {"error: tween moveTo of 'Box': parameter 'time' must not be negative, ignored"}, true},
        {{{"x", 1}, {"time", "fast"}}, {"error: tween moveTo of 'Box': parameter 'time' wants a number, ignored"}, true},
        {{{"x", 1}, {"speed", 0}}, {"error: tween moveTo of 'Box': parameter 'speed' must be above 0, ignored"}, true},
        {{{"x", 1}, {"delay", INFINITY}},
         {"error: tween moveTo of 'Box': parameter 'delay' is not a finite number, ignored"}, true},
        {{{"x", 1}, {"looptype", "bounce"}},
         {"error: tween moveTo of 'Box': parameter 'looptype' wants \"none\", \"loop\" or \"pingPong\", ignored"}, true},
        {{{"x", 1}, {"isLocal", 1}}, {"error: tween moveTo of 'Box': parameter 'isLocal' wants true or false, ignored"},
         true},
        {{{"x", 1}, {"oncompletetarget", "GamePlay"}},
         {"error: tween moveTo of 'Box': parameter 'oncompletetarget' wants an object, ignored"}, true},
        {{{"x", 1}, {"tme", 1}}, {"error: tween moveTo of 'Box': parameter 'tme' is unknown, ignored"}, true},
        {{{"rotation", Vec3(1)}},
         {"error: tween moveTo of 'Box': parameter 'rotation' is unknown, ignored",
          "error: tween moveTo of 'Box': no target (\"x\", \"y\", \"z\" or \"position\"), request ignored"},
         false},
        {{{"x", NAN}},
         {"error: tween moveTo of 'Box': parameter 'x' is not a finite number, ignored",
          "error: tween moveTo of 'Box': no target (\"x\", \"y\", \"z\" or \"position\"), request ignored"},
         false},
        {{{"position", Vec3(1, NAN, 0)}},
         {"error: tween moveTo of 'Box': parameter 'position' is not a finite vector, ignored",
          "error: tween moveTo of 'Box': no target (\"x\", \"y\", \"z\" or \"position\"), request ignored"},
         false},
    };
    for (const Case& c : cases) {
        // Each case is labelled by its first log line, so its log must not be empty.
        SCOPED_TRACE(c.log.front());
        // A new capture for each case keeps one case's lines out of the next.
        test::LogCapture log;
        const auto r = move(c.args);
        // The whole list is compared, so an extra or missing line fails as well as a wrong one.
        EXPECT_EQ(log.lines(), c.log);
        ASSERT_EQ(r.has_value(), c.kept);
        if (!r) continue;
        // Every case that is kept gives x as 1, and the bad second parameter must not disturb it.
        EXPECT_EQ(r->target.x, 1.f);
        EXPECT_EQ(r->time, 1.f) << "a bad value leaves the default";
        // Speed is 0 when none was given, even though 0 is refused as an argument.
        EXPECT_EQ(r->speed, 0.f);
        EXPECT_EQ(r->delay, 0.f);
        EXPECT_EQ(r->loop, LoopType::None);
        EXPECT_EQ(r->onCompleteTarget, box.ref());
    }
    test::LogCapture log;
    // Ease is the exception among bad values: the default for a missing one is OutExpo, but an
    // unknown name does not return to it.
    EXPECT_EQ(move({{"x", 1}, {"easeType", "noSuchEase"}})->ease, Ease::Linear) << "an unknown ease runs linear";
}

}  // namespace

/*
 * Runs a TweenRunner inside a real Engine in fixed steps and compares positions, rotations, scales
 * and completion counts with values worked out by hand. A test builds objects with make, asks for
 * tweens through lists of named arguments, then lets time pass with run, which steps the engine
 * frame by frame. Completions come back by method name to a Receiver. The order of requests,
 * frames and direct changes to an object is part of what is tested.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "platform/core/engine.hpp"
#include "platform/tween/tween_runner.hpp"

using namespace rw;

namespace {

/// Counts the completion calls it receives; `then` lets a test react inside one.
class Receiver : public Component {
    RW_COMPONENT(Receiver)
public:
    // The string is what a tween's "oncomplete" argument names, so it must stay equal to the one
    // the tests pass.
    static void describe(TypeBuilder<Receiver>& t) { t.method("arrived", &Receiver::arrived); }
    int arrivals = 0;
    std::function<void(Receiver&)> then;
    void arrived() {
        // Counted before the callback runs, so code inside `then` already sees this arrival: the
        // first call reads 1.
        ++arrivals;
        if (then) then(*this);
    }
};

/// Asks for the same swing on every frame, as a drum or a hint arrow does.
class Swinger : public Component {
    RW_COMPONENT(Swinger)
public:
    static void describe(TypeBuilder<Swinger>&) {}
    // The ping-pong has no end of its own, so from the second frame on the request meets its
    // running twin and has to be ignored; a restart on every frame would hold the object near its
    // start.
    void update() override {
        engine().system<TweenRunner>()->rotateTo(gameObject(), {{"x", 35}, {"time", 1}, {"isLocal", true},
                                                                {"looptype", "pingPong"}, {"easetype", "linear"}});
    }
};

struct Tweens : ::testing::Test {
    static constexpr float kDt = 0.125f;  // exact in binary, so times add up exactly
    Engine engine;
    // Members are initialised in declaration order, so `engine` must stay above this line. The
    // engine takes over the runner; the fixture keeps a plain reference.
    TweenRunner& tweens = engine.addSystem(std::make_unique<TweenRunner>(engine));

    GameObject& make(const char* name, Vec3 at = Vec3(0), GameObject* parent = nullptr) {
        GameObject& o = engine.world().create(name, parent);
        o.setLocalPosition(at);
        return o;
    }
    Receiver& receiver(GameObject& o) { return *o.addComponent<Receiver>(); }
    // Turns seconds into whole frames: run(0.5) is 4 frames of 0.125 s. Other times are rounded to
    // the nearest frame, so waits should be multiples of 0.125.
    void run(double seconds) {
        for (long i = 0, n = std::lround(seconds / kDt); i < n; ++i) engine.frame(kDt);
    }
};

// q and -q are the same rotation, hence the absolute value of the dot product, the cosine of half
// the angle between the two. The tolerance lets through about half a degree. Whole turns are
// invisible here: 0 and 360 degrees compare equal.
void expectSameRotation(Quat actual, Vec3 expectedDegrees) {
    const Quat expected = quatFromEulerDegrees(expectedDegrees);
    EXPECT_NEAR(std::fabs(glm::dot(actual, expected)), 1.f, 1e-5f)
        << "got " << eulerDegreesFromQuat(actual).x << ", " << eulerDegreesFromQuat(actual).y << ", "
        << eulerDegreesFromQuat(actual).z;
}

// Boxes start at (1, 2, 3). With a speed, the duration is distance over speed: z from 3 to -5 at 2
// a second takes 4 s, whatever "time" says. easeOutQuad is 1 - (1 - t)^2, so halfway it has
// covered 0.75 of the 8 units and stands at x 7.
TEST_F(Tweens, MoveLandsExactlyOnTargetAtItsEndAndCompletesOnce) {
    struct Case {
        const char* what;
        TweenArgs args;
        double duration;
        Vec3 half, end;
    } cases[] = {
        {"whole position", {{"position", Vec3(9, -2, 7)}, {"time", 2}, {"easeType", "linear"}}, 2, {5, 0, 5},
         {9, -2, 7}},
        {"one axis", {{"x", 9}, {"time", 2}, {"easeType", "linear"}}, 2, {5, 2, 3}, {9, 2, 3}},
        {"speed", {{"x", 9}, {"speed", 4}, {"easeType", "linear"}}, 2, {5, 2, 3}, {9, 2, 3}},
        {"speed wins over time", {{"time", 10}, {"z", -5}, {"speed", 2}, {"easeType", "linear"}}, 4, {1, 2, -1},
         {1, 2, -5}},
        {"eased", {{"x", 9}, {"time", 2}, {"easeType", "easeOutQuad"}}, 2, {7, 2, 3}, {9, 2, 3}},
        {"unknown ease runs linear", {{"x", 9}, {"time", 2}, {"easeType", "easeOutQaud"}}, 2, {5, 2, 3}, {9, 2, 3}},
        {"default time", {{"y", 10}, {"easeType", "linear"}}, 1, {1, 6, 3}, {1, 10, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject& box = make(c.what, {1, 2, 3});
        Receiver& r = receiver(box);
        TweenArgs args = c.args;
        args.push_back({"oncomplete", "arrived"});
        tweens.moveTo(box, args);
        run(c.duration / 2);
        EXPECT_NEAR(glm::distance(box.position(), c.half), 0, 1e-4f);
        // Stops one frame short of the end, where the box must still be off target and the
        // receiver uncalled; the next single frame has to bring both.
        run(c.duration / 2 - kDt);
        EXPECT_NE(box.position(), c.end);
        EXPECT_EQ(r.arrivals, 0);
        run(kDt);
        EXPECT_EQ(box.position(), c.end) << "exactly, not nearly";
        EXPECT_EQ(r.arrivals, 1);
        run(1);
        EXPECT_EQ(r.arrivals, 1);
        EXPECT_EQ(tweens.count(box), 0u);
    }
}

// Local (4, 0, 0) is scaled to 8, turned by 90 about y to (0, 0, -8) and shifted to (10, 0, -8).
// The other way, world x 4 is 6 less than the parent's 10, which becomes local z -3. Turns about y
// add up: local 30 is 120 in the world, and world 30 is local -60.
TEST_F(Tweens, LocalAndWorldSpace) {
    GameObject& parent = make("parent", {10, 0, 0});
    parent.setLocalScale(Vec3(2));
    parent.setLocalEulerAngles({0, 90, 0});
    struct Case {
        bool local;
        Vec3 localEnd, worldEnd;      // after moving to "x" 4
        Vec3 localTurn, worldTurn;    // after turning to "y" 30
    } cases[] = {
        {true, {4, 0, 0}, {10, 0, -8}, {0, 30, 0}, {0, 120, 0}},
        {false, {0, 0, -3}, {4, 0, 0}, {0, -60, 0}, {0, 30, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.local ? "local" : "world");
        GameObject& child = make("child", {0, 0, 0}, &parent);
        tweens.moveTo(child, {{"x", 4}, {"time", 1}, {"isLocal", c.local}});
        tweens.rotateTo(child, {{"y", 30}, {"time", 1}, {"isLocal", c.local}});
        run(1);
        EXPECT_NEAR(glm::distance(child.localPosition(), c.localEnd), 0, 1e-4f);
        EXPECT_NEAR(glm::distance(child.position(), c.worldEnd), 0, 1e-4f);
        expectSameRotation(child.localRotation(), c.localTurn);
        expectSameRotation(child.rotation(), c.worldTurn);
        engine.world().destroy(child);
        // Destruction takes effect at a frame's end, so one passes before the next case makes its
        // own child.
        run(kDt);
    }
}

TEST_F(Tweens, AxesNotNamedAreLeftToOthers) {
    GameObject& box = make("box", {0, 0, 0});
    tweens.moveTo(box, {{"x", 8}, {"time", 1}, {"easeType", "linear"}});
    box.setLocalScale({0, 0, 0.5f});
    tweens.scaleTo(box, {{"x", 1}, {"y", 1}, {"time", 1}, {"isLocal", false}});
    // Eight frames make up the tween's one second. The lift comes between steps, so a tween that
    // wrote back the whole position it started from would wipe it out and leave y short of 8.
    for (int i = 0; i < 8; ++i) {
        box.setPosition(box.position() + Vec3(0, 1, 0));  // something else lifts it meanwhile
        engine.frame(kDt);
    }
    EXPECT_EQ(box.position(), Vec3(8, 8, 0)) << "the lift survives the tween of x";
    EXPECT_EQ(box.localScale(), Vec3(1, 1, 0.5f));

    // A rotation keeps the angles it started with on the axes it does not drive.
    box.setLocalEulerAngles({0, 40, 20});
    tweens.rotateTo(box, {{"x", 30}, {"time", 1}, {"isLocal", true}});
    run(1);
    expectSameRotation(box.localRotation(), {30, 40, 20});
}

TEST_F(Tweens, RotationsRunThroughTheSignedAnglesAsked) {
    // An arm at -10 degrees reads back as 350; turning it to 12 must pass 0, not swing round through 180.
    GameObject& arm = make("arm");
    arm.setLocalEulerAngles({-10, 0, 0});
    tweens.rotateTo(arm, {{"x", 12}, {"time", 2}, {"easeType", "linear"}, {"isLocal", true}});
    // Halfway from -10 to 12 is 1; going from 350 down to 12, the arm would be at 181 instead.
    run(1);
    expectSameRotation(arm.localRotation(), {1, 0, 0});

    // Whole turns count: -1080 at 45 degrees a second is a 24 s loop, not a tween that goes nowhere.
    GameObject& spinner = make("spinner");
    tweens.rotateTo(spinner, {{"z", -1080}, {"speed", 45}, {"loopType", "loop"}, {"easeType", "linear"}});
    GameObject& wheel = make("wheel");
    wheel.setLocalEulerAngles({0, 0, 5});
    tweens.rotateTo(wheel, {{"z", -15000}, {"speed", 20}, {"easeType", "linear"}});
    // After 6 s the spinner has turned 6 * 45 = 270 degrees and the wheel 6 * 20 = 120 from its
    // start at 5.
    run(6);
    expectSameRotation(spinner.rotation(), {0, 0, -270});
    expectSameRotation(wheel.rotation(), {0, 0, 5 - 120});
    run(24);  // the loop started over at 24 s
    expectSameRotation(spinner.rotation(), {0, 0, -270});
    run(750 - 30);
    EXPECT_TRUE(tweens.isRunning(wheel)) << "15005 degrees at 20 a second take 750.25 s";
    run(0.25);
    EXPECT_FALSE(tweens.isRunning(wheel));
    EXPECT_TRUE(tweens.isRunning(spinner));
}

TEST_F(Tweens, DelayWaitsAndTheStartIsReadWhenItEnds) {
    GameObject& box = make("box");
    Receiver& r = receiver(box);
    tweens.moveTo(box, {{"x", 10}, {"time", 1}, {"delay", 1}, {"easeType", "linear"}, {"oncomplete", "arrived"}});
    run(0.5);
    EXPECT_EQ(box.position().x, 0);
    // Moved during the delay, so the tween must run from 4 to 10 and stand at 7 halfway. Had it
    // kept the position from the time of the request, 0, it would show 5.
    box.setPosition({4, 0, 0});
    run(0.5);
    EXPECT_EQ(box.position().x, 4);
    run(0.5);
    EXPECT_FLOAT_EQ(box.position().x, 7) << "from where it was when the delay ended";
    run(0.5);
    EXPECT_EQ(box.position().x, 10);
    EXPECT_EQ(r.arrivals, 1);
}

TEST_F(Tweens, TimeZeroJumpsAtOnceAndCompletesInTheNextStep) {
    GameObject& arm = make("arm");
    Receiver& r = receiver(arm);
    arm.setLocalEulerAngles({20, 0, 0});
    tweens.rotateTo(arm, {{"x", -10}, {"easeType", "easeOutQuad"}, {"time", 0}, {"isLocal", true},
                          {"oncomplete", "arrived"}});
    // Checked before a frame has run: rotateTo itself must have set the angle.
    expectSameRotation(arm.localRotation(), {-10, 0, 0});
    EXPECT_EQ(r.arrivals, 0) << "no call from inside the request";
    engine.frame(kDt);
    EXPECT_EQ(r.arrivals, 1);
    engine.frame(kDt);
    EXPECT_EQ(r.arrivals, 1);
}

TEST_F(Tweens, AnIdenticalRequestIsIgnoredWhileTheFirstWaitsOrRuns) {
    GameObject& box = make("box");
    Receiver& r = receiver(box);
    const TweenArgs args{{"x", 10}, {"time", 1}, {"easeType", "linear"}, {"oncomplete", "arrived"}};
    tweens.moveTo(box, args);
    run(0.5);
    // The same request in another form: other order, other capitals, 1.0 for 1 and an enum for the
    // ease name. It has to count as equal to `args`.
    tweens.moveTo(box, {{"OnComplete", "arrived"}, {"EaseType", Ease::Linear}, {"Time", 1.0}, {"X", 10}});
    EXPECT_EQ(tweens.count(box), 1u);
    run(0.5);
    EXPECT_EQ(box.position().x, 10) << "a restart would have taken another second";
    EXPECT_EQ(r.arrivals, 1);

    // While delayed, too; and once it is over the same request runs again.
    tweens.scaleTo(box, {{"x", 2}, {"delay", 1}});
    tweens.scaleTo(box, {{"x", 2}, {"delay", 1}});
    EXPECT_EQ(tweens.count(box), 1u);
    // The first move is over, so equal arguments no longer match a live tween. The count of 2 is
    // this move plus the scale still in its delay.
    tweens.moveTo(box, args);
    EXPECT_EQ(tweens.count(box), 2u);
}

TEST_F(Tweens, ARequestRepeatedEveryFrameKeepsOneSwingThatStartsAfterTheRequest) {
    GameObject& drum = make("Mixer");
    drum.addComponent<Swinger>();
    engine.frame(kDt);  // requested during this frame's update: no time has passed for it yet
    expectSameRotation(drum.localRotation(), {0, 0, 0});
    // At 35 degrees a second the swing is at 17.5 after 0.5 s, at 17.5 again on the way back at
    // 1.5 s, and at 8.75 at 1.75 s, a quarter second before it returns to 0.
    run(0.5);
    expectSameRotation(drum.localRotation(), {17.5f, 0, 0});
    run(1);  // 1.5 s after the request: on the way back
    expectSameRotation(drum.localRotation(), {17.5f, 0, 0});
    run(0.25);
    expectSameRotation(drum.localRotation(), {8.75f, 0, 0});
    EXPECT_EQ(tweens.count(drum), 1u);
}

// The first move is at 5 after 1 s of its 2. The second then starts from there and covers 5 to -5
// in 1 s, passing 0 at 1.5 s. Separate receivers show whose completion was called.
TEST_F(Tweens, AStartingTweenReplacesTheRunningOneOfItsKind) {
    GameObject& panel = make("panel");
    GameObject& first = make("first");
    GameObject& second = make("second");
    Receiver& r1 = receiver(first);
    Receiver& r2 = receiver(second);
    tweens.moveTo(panel, {{"x", 10}, {"time", 2}, {"easeType", "linear"}, {"oncomplete", "arrived"},
                          {"oncompletetarget", first.ref()}});
    tweens.rotateTo(panel, {{"y", 90}, {"time", 2}});
    tweens.moveTo(panel, {{"x", -5}, {"time", 1}, {"delay", 1}, {"easeType", "linear"}, {"oncomplete", "arrived"},
                          {"oncompletetarget", second.ref()}});
    run(1);
    EXPECT_EQ(panel.position().x, 5) << "the first runs until the second's delay is over";
    EXPECT_EQ(tweens.count(panel), 2u) << "the move that started replaced the other; the turn goes on";
    run(0.5);
    EXPECT_FLOAT_EQ(panel.position().x, 0);
    run(0.5);
    EXPECT_EQ(panel.position().x, -5);
    EXPECT_EQ(r2.arrivals, 1);
    run(2);
    EXPECT_EQ(r1.arrivals, 0) << "a replaced tween never completes";
    EXPECT_EQ(panel.position().x, -5);
}

TEST_F(Tweens, AStartingTweenLeavesTheDelayedOnesOfItsKindWaiting) {
    // A panel queues its slide-out far ahead, then an OK button slides it out at once: both slides complete.
    GameObject& panel = make("go_Mission", {0, 0, 38.97f});
    GameObject& controller = make("GamePlay");
    Receiver& r = receiver(controller);
    // Both slides share these arguments but differ in time and delay, so the second is not taken
    // for a repeat of the first.
    const TweenArgs out{{"position", Vec3(-15, 0, 38.97f)}, {"easeType", "easeOutQuad"}, {"islocal", true},
                        {"oncomplete", "arrived"}, {"oncompletetarget", controller}};
    TweenArgs queued = out;
    queued.push_back({"time", 0.1f});
    queued.push_back({"delay", 15});
    tweens.moveTo(panel, queued);
    run(2);
    TweenArgs now = out;
    now.push_back({"time", 0.5f});
    tweens.moveTo(panel, now);
    run(0.5);
    EXPECT_EQ(r.arrivals, 1);
    EXPECT_EQ(panel.localPosition(), Vec3(-15, 0, 38.97f));
    EXPECT_EQ(tweens.count(panel), 1u);
    // Brings the clock to 15 s since the queued request, when its delay ends. The 0.1 s slide fits
    // in the one frame that follows, and completes although the panel is already at its target.
    run(12.5);
    EXPECT_EQ(r.arrivals, 1);
    run(0.125);
    EXPECT_EQ(r.arrivals, 2) << "the queued slide ran 15.1 s after it was asked for";
}

TEST_F(Tweens, CompletionCallsTheMethodOnceOnItsTarget) {
    GameObject& box = make("box");
    GameObject& other = make("other");
    Receiver& onBox = receiver(box);
    Receiver& onOther = receiver(other);
    struct Case {
        const char* what;
        TweenArgs extra;
        int box, other;
    } cases[] = {
        {"default target", {}, 1, 0},
        {"target by reference", {{"oncompletetarget", other.ref()}}, 0, 1},
        {"target by object", {{"oncompletetarget", other}}, 0, 1},
        {"no completion", {{"oncomplete", ""}}, 0, 0},
        {"method nobody has", {{"oncomplete", "nothingHere"}}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        onBox.arrivals = onOther.arrivals = 0;
        TweenArgs args{{"x", 1}, {"time", 0.5f}, {"oncomplete", "arrived"}};
        // Extra arguments go after the defaults, and for a repeated name the later one counts:
        // "nothingHere" replaces "arrived".
        args.insert(args.end(), c.extra.begin(), c.extra.end());
        tweens.moveTo(box, args);
        run(2);
        EXPECT_EQ(onBox.arrivals, c.box);
        EXPECT_EQ(onOther.arrivals, c.other);
        box.setPosition(Vec3(0));
    }
}

TEST_F(Tweens, ACompletionMayStartTheNextTween) {
    GameObject& tag = make("tag1");
    Receiver& r = receiver(tag);
    r.then = [&](Receiver& self) {
        // Without this check the second completion would ask for a third move, and so on.
        if (self.arrivals == 1)
            tweens.moveTo(tag, {{"x", 0}, {"time", 1}, {"easeType", "linear"}, {"oncomplete", "arrived"}});
    };
    tweens.moveTo(tag, {{"x", 4}, {"time", 1}, {"easeType", "linear"}, {"oncomplete", "arrived"}});
    // The way back starts at 1 s, in the frame that ends the first move, and loses no time: half a
    // second later it is midway from 4 to 0.
    run(1.5);
    EXPECT_EQ(tag.position().x, 2);
    run(0.5);
    EXPECT_EQ(tag.position().x, 0);
    EXPECT_EQ(r.arrivals, 2);
    EXPECT_EQ(tweens.count(), 0u);
}

TEST_F(Tweens, TimeScaleZeroFreezesTweensAndTheirDelays) {
    GameObject& dialog = make("dialog");
    GameObject& later = make("later");
    Receiver& r = receiver(dialog);
    tweens.moveTo(dialog, {{"x", 10}, {"time", 1}, {"easeType", "linear"}, {"oncomplete", "arrived"}});
    tweens.moveTo(later, {{"x", 10}, {"time", 1}, {"delay", 1}, {"easeType", "linear"}});
    run(0.5);
    engine.time().timeScale = 0;
    // Frames go on, but their time is scaled to nothing. `later` has used half of its delay; had
    // the delay run on, it would have reached 10 before time resumes.
    run(5);
    EXPECT_EQ(dialog.position().x, 5);
    EXPECT_EQ(r.arrivals, 0);
    engine.time().timeScale = 1;
    run(0.5);
    EXPECT_EQ(dialog.position().x, 10);
    EXPECT_EQ(r.arrivals, 1);
    EXPECT_EQ(later.position().x, 0);
    run(0.5);
    EXPECT_FLOAT_EQ(later.position().x, 5);
}

TEST_F(Tweens, LoopStartsOverAndPingPongTurnsBack) {
    GameObject& looping = make("loop");
    GameObject& swinging = make("pingPong");
    tweens.moveTo(looping, {{"x", 10}, {"time", 1}, {"easeType", "linear"}, {"looptype", "loop"},
                            {"oncomplete", "arrived"}});
    tweens.moveTo(swinging, {{"x", 10}, {"time", 1}, {"easeType", "linear"}, {"looptype", LoopType::PingPong},
                             {"oncomplete", "arrived"}});
    Receiver& r1 = receiver(looping);
    Receiver& r2 = receiver(swinging);
    // At 1.25 s the loop is a quarter into its second pass, at 2.5, while the ping-pong has come
    // back from 10 to 7.5. The samples keep off whole seconds, where a loop is at its end and its
    // start at once.
    struct Sample {
        double at;
        float loop, pingPong;
    } samples[] = {
        {0.25, 2.5f, 2.5f}, {0.75, 7.5f, 7.5f}, {1.25, 2.5f, 7.5f},
        {1.75, 7.5f, 2.5f}, {2.25, 2.5f, 2.5f}, {13.5, 5, 5},
    };
    double now = 0;
    for (const Sample& s : samples) {
        // Sample times count from the beginning, so the list must stay in ascending order; a
        // negative difference runs no frames.
        run(s.at - now);
        now = s.at;
        SCOPED_TRACE(now);
        EXPECT_NEAR(looping.position().x, s.loop, 1e-4f);
        EXPECT_NEAR(swinging.position().x, s.pingPong, 1e-4f);
    }
    EXPECT_EQ(r1.arrivals + r2.arrivals, 0) << "loops never complete";
    EXPECT_EQ(tweens.count(), 2u);
}

TEST_F(Tweens, AnInactiveObjectsTweensWait) {
    GameObject& group = make("go_Level1");
    GameObject& arrow = make("arrow", Vec3(0), &group);
    tweens.moveTo(arrow, {{"x", 10}, {"time", 1}, {"easeType", "linear"}});
    run(0.5);
    // The parent is switched off, not the arrow: being inactive through the hierarchy must be
    // enough to pause the tween, which later goes on from 5.
    group.setActive(false);
    run(3);
    EXPECT_EQ(arrow.position().x, 5);
    group.setActive(true);
    run(0.25);
    EXPECT_FLOAT_EQ(arrow.position().x, 7.5f);
}

TEST_F(Tweens, ADestroyedObjectsTweensVanishSilently) {
    GameObject& box = make("box");
    GameObject& target = make("target");
    Receiver& r = receiver(target);
    // Taken while the box lives, because `box` dangles once the world has removed the object.
    const ObjectRef boxRef = box.ref();
    tweens.moveTo(box, {{"x", 10}, {"time", 1}, {"oncomplete", "arrived"}, {"oncompletetarget", target}});
    tweens.rotateTo(box, {{"x", 10}, {"time", 1}, {"delay", 3}});
    run(0.5);
    engine.world().destroy(box);
    EXPECT_EQ(tweens.count(), 2u);
    engine.frame(kDt);  // destroyed at this frame's end; its tweens stop at once
    EXPECT_EQ(engine.world().get(boxRef), nullptr);
    run(4);
    EXPECT_EQ(tweens.count(), 0u);
    EXPECT_EQ(r.arrivals, 0);

    // A completion whose target is gone goes nowhere.
    GameObject& mover = make("mover");
    GameObject& gone = make("gone");
    receiver(gone);
    tweens.moveTo(mover, {{"x", 1}, {"time", 0.5f}, {"oncomplete", "arrived"}, {"oncompletetarget", gone}});
    engine.world().destroy(gone);
    run(1);
    EXPECT_EQ(mover.position().x, 1);
    EXPECT_EQ(tweens.count(), 0u);
}

TEST_F(Tweens, StopDropsTweensWithoutCompletion) {
    GameObject& box = make("box");
    Receiver& r = receiver(box);
    tweens.moveTo(box, {{"x", 10}, {"time", 1}, {"oncomplete", "arrived"}});
    tweens.rotateTo(box, {{"y", 90}, {"time", 1}, {"oncomplete", "arrived"}});
    tweens.scaleTo(box, {{"x", 3}, {"time", 1}, {"delay", 1}, {"oncomplete", "arrived"}});
    run(0.5);
    tweens.stop(box, TweenProperty::rotation());
    EXPECT_TRUE(tweens.isRunning(box, TweenProperty::position()));
    EXPECT_FALSE(tweens.isRunning(box, TweenProperty::rotation()));
    EXPECT_EQ(tweens.count(box), 2u);
    // At 1 s the move completes, giving the single arrival, and the scale's delay runs out. The
    // stop below catches the scale before it has changed anything, so it stays 1.
    run(0.5);
    EXPECT_EQ(r.arrivals, 1);
    tweens.stop(box);
    EXPECT_FALSE(tweens.isRunning(box));
    run(3);
    EXPECT_EQ(r.arrivals, 1);
    EXPECT_EQ(box.localScale(), Vec3(1));
}

}  // namespace

/*
 * Checks when delayed calls and coroutine waits resume, and what ends them early. The fixture puts
 * one Waiter in a fresh world; its method and routines append words to log, so a test reads that
 * log as a timeline. Tests start the work, step time with run or engine.frame, and compare the log
 * or the scheduler's counts of pending work. Game time follows timeScale and real time doesn't,
 * which is why some tests change the scale between steps.
 */
#include <gtest/gtest.h>

#include "probe.hpp"

using namespace rw;
using namespace rw::test;

namespace {

class Waiter : public Component {
    RW_COMPONENT(Waiter)
public:
    static void describe(TypeBuilder<Waiter>& t) { t.method("wait", &Waiter::wait); }
    std::vector<std::string> log;
    void wait() { log.push_back("wait"); }

    Routine gameThenReal() {
        log.push_back("begin");
        co_await waitSeconds(2);
        log.push_back("game2");
        co_await waitRealSeconds(1);
        log.push_back("real1");
    }
    Routine frames() {
        co_await nextFrame();
        log.push_back("next");
        co_await endOfFrame();
        log.push_back("eof");
        co_await waitUntil([this] { return flag; });
        log.push_back("until");
    }
    Routine destroysSelf() {
        co_await nextFrame();
        // The routine destroys its component and ends itself from inside, then still runs its next
        // statement. The test afterwards asks the scheduler for its count and doesn't touch the
        // component again.
        world().destroy(*this);
        stopAllRoutines();  // stopping itself while it runs must be safe
        log.push_back("after-stop");
    }
    bool flag = false;
};

struct Scheduling : ::testing::Test {
    Engine engine;
    Waiter* w = nullptr;
    void SetUp() override {
        w = engine.world().create("w").addComponent<Waiter>();
        // A frame of zero length takes the new component through one frame without moving the
        // clock.
        engine.frame(0);
    }
    void run(float seconds, float dt = 0.1f) {
        // The small tolerance absorbs float rounding from adding dt repeatedly. run(0.9f) should
        // give nine frames of 0.1; without it, a sum landing just under 0.9 would add a tenth.
        for (float t = 0; t < seconds - 1e-4f; t += dt) engine.frame(dt);
    }
};

TEST_F(Scheduling, InvokeFiresOnceAfterGameTime) {
    w->invoke("wait", 1.0f);
    EXPECT_TRUE(w->isInvoking("wait"));
    run(0.9f);
    EXPECT_TRUE(w->log.empty());
    // Brings the total to about 1.1 s, past the 1 s delay that 0.9 s had not reached.
    run(0.2f);
    EXPECT_EQ(w->log, std::vector<std::string>{"wait"});
    EXPECT_FALSE(w->isInvoking());
    run(2);
    EXPECT_EQ(w->log.size(), 1u);
}

TEST_F(Scheduling, TimeScaleZeroFreezesGameWaitsNotRealOnes) {
    w->invoke("wait", 1.0f);
    w->startRoutine(w->gameThenReal());
    EXPECT_EQ(w->log, std::vector<std::string>{"begin"}) << "runs up to its first wait at once";
    engine.time().timeScale = 0;
    run(10);
    EXPECT_EQ(w->log, std::vector<std::string>{"begin"});
    engine.time().timeScale = 1;
    // The delayed call is due at 1 s and the game wait at 2 s, so both fire here in that order.
    // The 1 s real wait starts after "game2", with too little time left in this run to finish.
    run(2.1f);
    EXPECT_EQ(w->log, (std::vector<std::string>{"begin", "wait", "game2"}));
    engine.time().timeScale = 0;
    run(1.1f);
    EXPECT_EQ(w->log.back(), "real1") << "real-time waits ignore the time scale";
}

TEST_F(Scheduling, CancelAndRemovalDropPendingWork) {
    w->invoke("wait", 1);
    w->cancelInvoke("wait");
    EXPECT_FALSE(w->isInvoking("wait"));
    // Leaves one delayed call and one routine pending, so both kinds of work have to be dropped
    // with the component.
    w->invoke("wait", 1);
    w->startRoutine(w->gameThenReal());
    engine.world().destroy(*w);
    engine.frame(0);
    EXPECT_EQ(engine.world().scheduler().invokeCount(), 0u);
    EXPECT_EQ(engine.world().scheduler().routineCount(), 0u);
    run(5);  // nothing fires into the removed component
}

TEST_F(Scheduling, FrameWaitsAndConditions) {
    w->startRoutine(w->frames());
    EXPECT_TRUE(w->log.empty());
    engine.frame(0.1f);
    EXPECT_EQ(w->log, (std::vector<std::string>{"next", "eof"})) << "end of frame comes later in the same frame";
    // About ten frames pass with flag false, and the condition keeps the routine waiting.
    run(1);
    EXPECT_EQ(w->log.size(), 2u);
    w->flag = true;
    engine.frame(0.1f);
    EXPECT_EQ(w->log.back(), "until");
}

TEST_F(Scheduling, DeactivationEndsRoutinesButKeepsDelayedCalls) {
    w->startRoutine(w->gameThenReal());
    w->invoke("wait", 0.5f);
    w->gameObject().setActive(false);
    // No frame has run since setActive, so the routine is dropped during that call. The delayed
    // call is still due at 0.5 s and fires in the run below.
    EXPECT_EQ(engine.world().scheduler().routineCount(), 0u);
    run(1);
    EXPECT_EQ(w->log, (std::vector<std::string>{"begin", "wait"}));
}

TEST_F(Scheduling, RoutineMayStopItself) {
    w->startRoutine(w->destroysSelf());
    engine.frame(0.1f);
    engine.frame(0.1f);
    EXPECT_EQ(engine.world().scheduler().routineCount(), 0u);
}

}  // namespace

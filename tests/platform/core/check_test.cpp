// Results carry a failure's one line or the value; RW_CHECK stops a debug build at a caller's mistake and lets
// a release build refuse it, once logged.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "platform/core/check.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/result.hpp"
#include "probe.hpp"
#include "support/log_capture.hpp"

namespace rw {
namespace {

// Both returns convert into Result<int>: an int becomes the value, a Failure the one line. half(8)
// gives 4 and half(7) gives "odd number 7". A negative odd number fails too, since -3 % 2 is -1
// and any non-zero remainder counts.
Result<int> half(int n) {
    if (n % 2) return Failure{"odd number " + std::to_string(n)};
    return n / 2;
}

// A Status has no value to carry, so the empty braces are the success.
Status even(int n) {
    if (n % 2) return Failure{"odd number " + std::to_string(n)};
    return {};
}

TEST(Result, CarriesTheValueOrTheOneLine) {
    const Result<int> good = half(8);
    ASSERT_TRUE(good.ok());
    EXPECT_EQ(*good, 4);
    // A success reads as an empty error text, so ok() has to decide: the last line of this test
    // builds a failure whose text is empty as well.
    EXPECT_EQ(good.error(), "");
    const Result<int> bad = half(7);
    EXPECT_FALSE(bad);
    EXPECT_EQ(bad.error(), "odd number 7");
    EXPECT_TRUE(even(2).ok());
    EXPECT_EQ(even(3).error(), "odd number 3");
    EXPECT_FALSE(Status(Failure{""}).ok()) << "a failure without words is still a failure";
}

// RW_CHECK is an expression that yields whether the condition held, so where checks don't abort
// the caller can turn a refusal into its own result, here -1.
int guarded(int n) {
    if (!RW_CHECK(n > 0, "n must be positive")) return -1;
    return n;
}

// Counts lines, not occurrences: a line that holds the part twice still counts once.
size_t countContaining(const std::vector<std::string>& lines, const std::string& part) {
    return size_t(std::count_if(lines.begin(), lines.end(),
                                [&](const std::string& l) { return l.find(part) != std::string::npos; }));
}

TEST(Check, ReleaseRefusesAndLogsOncePerPlaceDebugStopsWithFileAndCondition) {
    // Where checks abort, guarded(0) would end the whole test process, so that build tries it only
    // inside a death test and leaves before the expectations below.
    if (detail::kChecksAbort) {
#if GTEST_HAS_DEATH_TEST
        EXPECT_DEATH(guarded(0), "check_test.cpp:[0-9]+: check failed: n > 0 \\(n must be positive\\)");
#endif
        return;
    }
    test::LogCapture log;
    EXPECT_EQ(guarded(3), 3);
    EXPECT_EQ(guarded(0), -1);
    EXPECT_EQ(guarded(-4), -1);
    // The calls with 0 and -4 both fail at the single RW_CHECK in guarded(), and one place logs
    // once, so two refusals leave one line.
    EXPECT_EQ(countContaining(log.lines(), "check failed: n > 0 (n must be positive)"), 1u);
}

TEST(Check, AParentingCycleIsACallersMistake) {
    Engine engine;
    World& w = engine.world();
    GameObject& a = w.create("a");
    GameObject& b = w.create("b", &a);
    GameObject& c = w.create("c", &b);
    if (detail::kChecksAbort) {
#if GTEST_HAS_DEATH_TEST  // the browser's test runner has no child processes
        // The chain is a, then b under it, then c under b. Hanging a under c would close it into a
        // loop, and hanging a under itself is the shortest such loop.
        EXPECT_DEATH(a.setParent(&c), "check failed");
        EXPECT_DEATH(a.setParent(&a), "check failed");
#endif
        return;
    }
    test::LogCapture log;
    a.setParent(&c);
    a.setParent(&a);
    EXPECT_EQ(a.parent(), nullptr) << "the cycle is refused";
    EXPECT_EQ(c.parent(), &b);
    EXPECT_EQ(countContaining(log.lines(), "cannot be parented under itself"), 1u);
    c.setParent(&a);  // a legal move still works after a refusal
    EXPECT_EQ(c.parent(), &a);
}

// A reference names a slot of one world only, and batches pair up: each mistake is refused and both worlds
// stay as they were.
TEST(Check, MistakesAcrossTwoWorldsAndUnpairedBatchesAreRefused) {
    // The text in says serves twice: as the part to look for in the log, and inside the regular
    // expression of the death test, so it must hold no characters special to one.
    struct Case {
        const char* says;
        std::function<void(World& here, GameObject& local, GameObject& stranger)> mistake;
    };
    const Case cases[] = {
        {"an object's parent must be in the same world",
         [](World& here, GameObject&, GameObject& stranger) { here.create("child", &stranger); }},
        {"an object cannot be parented under another world's",
         [](World&, GameObject& local, GameObject& stranger) { local.setParent(&stranger); }},
        {"an object is destroyed by the world that holds it",
         [](World& here, GameObject&, GameObject& stranger) { here.destroy(stranger); }},
        {"a component is destroyed by the world that holds it",
         [](World& here, GameObject&, GameObject& stranger) { here.destroy(*stranger.getComponent<test::Probe>()); }},
        {"endBatch without its beginBatch", [](World& here, GameObject&, GameObject&) { here.endBatch(); }},
    };
    // Each case gets two new engines, so nothing one mistake might have changed can reach the next
    // case.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.says);
        Engine hereEngine, thereEngine;
        World& here = hereEngine.world();
        World& there = thereEngine.world();
        GameObject& local = here.create("local");
        GameObject& stranger = there.create("stranger");
        stranger.addComponent<test::Probe>();
        if (detail::kChecksAbort) {
#if GTEST_HAS_DEATH_TEST
            EXPECT_DEATH(c.mistake(here, local, stranger), "check failed: .*\\(" + std::string(c.says) + "\\)");
#endif
            continue;
        }
        test::LogCapture log;
        c.mistake(here, local, stranger);
        // Destruction completes only when a frame ends, so without these frames the alive() checks
        // below would hold even for a destroy that had been accepted.
        hereEngine.frame(1.f / 60);
        thereEngine.frame(1.f / 60);
        EXPECT_EQ(countContaining(log.lines(), c.says), 1u);
        EXPECT_TRUE(stranger.children().empty());
        EXPECT_TRUE(there.alive(stranger.ref()));
        EXPECT_NE(stranger.getComponent<test::Probe>(), nullptr);
        EXPECT_TRUE(here.alive(local.ref()));
        EXPECT_EQ(local.parent(), nullptr);
    }
    // Probes write to a journal that outlives the engines; emptying it keeps these lines out of a
    // later test.
    test::takeJournal();
}

}  // namespace
}  // namespace rw

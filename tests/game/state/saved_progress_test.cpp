// Saved progress: flags stored as 1/0, the first-run level locks written by LockInApps in a running engine,
// and the rule by which completing a level opens the next.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "game/state/app_constants.hpp"
#include "game/state/bool_prefs.hpp"
#include "game/state/level_unlock.hpp"
#include "game/state/lock_in_apps.hpp"
#include "game/state/state_components.hpp"
#include "platform/core/engine.hpp"
#include "platform/store/key_value_store.hpp"
#include "support/log_capture.hpp"

namespace {

TEST(BoolPrefs, OnlyAStoredOneReadsTrue) {
    struct Case {
        const char* stored;
        void (*put)(rw::KeyValueStore&);
        bool read;
        bool readDefaultTrue;
    };
    const Case cases[] = {
        {"absent", [](rw::KeyValueStore&) {}, false, true},
        {"int 1", [](rw::KeyValueStore& s) { s.setInt("flag", 1); }, true, true},
        {"int 0", [](rw::KeyValueStore& s) { s.setInt("flag", 0); }, false, false},
        {"int 2", [](rw::KeyValueStore& s) { s.setInt("flag", 2); }, false, false},
        {"int -1", [](rw::KeyValueStore& s) { s.setInt("flag", -1); }, false, false},
        {"float 1.0", [](rw::KeyValueStore& s) { s.setFloat("flag", 1.0f); }, false, false},
        {"string \"1\"", [](rw::KeyValueStore& s) { s.setString("flag", "1"); }, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        rw::KeyValueStore store;
        c.put(store);
        EXPECT_EQ(BoolPrefs::get(store, "flag"), c.read);
        EXPECT_EQ(BoolPrefs::get(store, "flag", true), c.readDefaultTrue);
        EXPECT_EQ(BoolPrefs::get(store, "flag", false), c.read);
    }
}

TEST(BoolPrefs, FlagsAreStoredAsTheIntsOneAndZero) {
    rw::KeyValueStore store;
    BoolPrefs::set(store, "on", true);
    BoolPrefs::set(store, "off", false);
    EXPECT_EQ(store.getInt("on", -1), 1);
    EXPECT_EQ(store.getInt("off", -1), 0);
}

TEST(AppConstants, LockKeysByNumberMatchTheDeclaredNames) {
    const char* declared[] = {AppConstants::CHECK_LEVEL_1_LOCKED, AppConstants::CHECK_LEVEL_2_LOCKED,
                              AppConstants::CHECK_LEVEL_3_LOCKED, AppConstants::CHECK_LEVEL_4_LOCKED,
                              AppConstants::CHECK_LEVEL_5_LOCKED, AppConstants::CHECK_LEVEL_6_LOCKED,
                              AppConstants::CHECK_LEVEL_7_LOCKED, AppConstants::CHECK_LEVEL_8_LOCKED};
    for (int n = 1; n <= 8; ++n) EXPECT_EQ(AppConstants::levelLockedKey(n), declared[n - 1]);
    EXPECT_STREQ(AppConstants::IS_FIRST_TIME, "first_time_lock_items");
}

using Entries = std::vector<std::pair<std::string, std::string>>;

// The lock of every level as one string, level 1 first: 'L' locked, '.' open.
std::string locks(const rw::KeyValueStore& store) {
    std::string out;
    for (int n = 1; n <= 8; ++n) out += BoolPrefs::get(store, AppConstants::levelLockedKey(n)) ? 'L' : '.';
    return out;
}

// One run of the game: an engine with the store as its service and LockInApps in the first scene.
void startGameWithLockInApps(rw::KeyValueStore& store) {
    rw::Engine engine;
    engine.provide(&store);
    engine.world().create("Locks").addComponent<LockInApps>();
    engine.frame(0.016f);
}

TEST(LockInApps, FirstRunLocksLevelsTwoToEightAndLaterRunsChangeNothing) {
    rw::KeyValueStore store;
    // Before the first run nothing is stored, so every level reads as open.
    EXPECT_EQ(locks(store), "........");

    {
        rw::Engine engine;
        engine.provide(&store);
        engine.world().create("Locks").addComponent<LockInApps>();
        EXPECT_TRUE(store.entries().empty()) << "the locks are written at the first frame, not on creation";
        engine.frame(0.016f);
    }
    const Entries firstRun = {
        {"LEVEL_1_LOCKED", "0"}, {"LEVEL_2_LOCKED", "1"}, {"LEVEL_3_LOCKED", "1"}, {"LEVEL_4_LOCKED", "1"},
        {"LEVEL_5_LOCKED", "1"}, {"LEVEL_6_LOCKED", "1"}, {"LEVEL_7_LOCKED", "1"}, {"LEVEL_8_LOCKED", "1"},
        {"first_time_lock_items", "1"},
    };
    EXPECT_EQ(store.entries(), firstRun);
    EXPECT_EQ(locks(store), ".LLLLLLL");

    // The player opens level 3; a later start must not lock it again.
    unlockAfterLevel(store, 2);
    const Entries played = store.entries();
    startGameWithLockInApps(store);
    EXPECT_EQ(store.entries(), played);
    EXPECT_EQ(locks(store), ".L.LLLLL");
}

TEST(LockInApps, WithoutAStoreItWritesNothingAndPlayGoesOn) {
    rw::test::LogCapture log;
    rw::Engine engine;
    engine.world().create("Locks").addComponent<LockInApps>();
    engine.frame(0.016f);
    engine.frame(0.016f);
    EXPECT_EQ(log.lines(),
              std::vector<std::string>{"error: LockInApps: no preference store; the first-run level locks are not written"})
        << "said once, not once a frame";
}

TEST(LockInApps, SceneFilesFindItByName) {
    rw::TypeRegistry types;
    registerStateComponents(types);
    const rw::TypeInfo* info = types.find("LockInApps");
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(&info->create()->type(), &LockInApps::staticType());
}

TEST(LevelUnlock, CompletingALevelOpensTheNextAndOnlyRaisesTheCounter) {
    rw::KeyValueStore store;
    startGameWithLockInApps(store);
    store.setInt("LevelsUnlocked", 1);

    // Applied in order to the same store.
    struct Step {
        int completed;
        const char* locksAfter;
        int levelsUnlockedAfter;
    };
    const Step steps[] = {
        {3, ".LL.LLLL", 3},  // level 4 opens, the counter rises from 1
        {1, "..L.LLLL", 3},  // level 2 opens; the counter never falls
        {3, "..L.LLLL", 3},  // again: nothing new, nothing locked
        {7, "..L.LLL.", 7},
        {7, "..L.LLL.", 7},  // equal to the counter: stored again, still 7
    };
    for (const Step& s : steps) {
        SCOPED_TRACE("completed level " + std::to_string(s.completed));
        unlockAfterLevel(store, s.completed);
        EXPECT_EQ(locks(store), s.locksAfter);
        EXPECT_EQ(store.getInt("LevelsUnlocked"), s.levelsUnlockedAfter);
    }

    // The last level opens nothing: not a key changes.
    const Entries before = store.entries();
    unlockAfterLevel(store, 8);
    EXPECT_EQ(store.entries(), before);
}

TEST(LevelUnlock, BeforeAnyProgressTheCounterStartsFromZero) {
    rw::KeyValueStore store;
    unlockAfterLevel(store, 1);
    EXPECT_EQ(store.getInt("LevelsUnlocked", -1), 1);
    EXPECT_TRUE(store.hasKey("LEVEL_2_LOCKED"));
    EXPECT_FALSE(BoolPrefs::get(store, "LEVEL_2_LOCKED"));
}

}  // namespace

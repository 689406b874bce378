// Both level selections on their shipped scenes: which levels open for the stored progress, the pick, Next
// and the back key, and the tiles' locks and slide.
#include <climits>

#include "frontend_fixture.hpp"
#include "game/frontend/scale_btn_effect.hpp"
#include "game/frontend/selection_controller.hpp"
#include "game/frontend/selection_scene.hpp"
#include "game/state/app_constants.hpp"
#include "game/state/lock_in_apps.hpp"
#include "platform/ui/ui_button.hpp"

namespace fronttest {
namespace {

using StoreSetup = std::function<void(rw::KeyValueStore&)>;

StoreSetup levelsUnlocked(int n) {
    // Captures n by value, since the returned function runs after this call has ended.
    return [n](rw::KeyValueStore& s) { s.setInt(SelectionController::levelsUnlockedKey, n); };
}

/// Opens a scene of the shipped build list with the given progress, the music off.
void openWith(Game& g, const std::string& scene, const StoreSetup& setup) {
    g.useContentScenes();
    g.store.setInt("FirstTime", 1);
    g.store.setInt("Music", 0);
    // Comes after the defaults so a case can replace them; an empty setup is skipped because
    // calling it would throw.
    if (setup) setup(g.store);
    g.open(scene);
}

rw::UiButton& levelButton(Game& g, int level) {
    return *g.object("Level" + std::to_string(level) + "Btn").getComponent<rw::UiButton>();
}

TEST(ButtonSelection, OpensTheLevelsUpToOnePastTheHighestCompleted) {
    // open is the highest level that may be picked: the stored number plus one, held within 1 to
    // 8. So 3 opens 4, 7 and 1000 both open 8, and -3 opens 1. INT_MAX is in the table because
    // adding one to it before limiting it would overflow.
    struct Case {
        const char* stored;
        StoreSetup setup;
        int open;
    };
    // A value below 0 is no progress a game writes; level 1 is never locked, so it stays open.
    const std::vector<Case> cases = {
        {"none", {}, 1},
        {"0", levelsUnlocked(0), 1},
        {"1", levelsUnlocked(1), 2},
        {"3", levelsUnlocked(3), 4},
        {"7", levelsUnlocked(7), 8},
        {"8", levelsUnlocked(8), 8},
        {"1000", levelsUnlocked(1000), 8},
        {"INT_MAX", levelsUnlocked(INT_MAX), 8},
        {"-3", levelsUnlocked(-3), 1},
        {"INT_MIN", levelsUnlocked(INT_MIN), 1},
        // A number stored as text (by another version, or by hand) reads as that number.
        {"a text", [](rw::KeyValueStore& s) { s.setString(SelectionController::levelsUnlockedKey, "7"); }, 8},
        {"a word", [](rw::KeyValueStore& s) { s.setString(SelectionController::levelsUnlockedKey, "seven"); }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        Game g;
        openWith(g, "LevelSelection", c.setup);
        EXPECT_TRUE(g.active("LevelsRect"));
        EXPECT_TRUE(g.active("LevelContainer"));
        for (int level = 1; level <= 8; ++level) {
            const bool open = level <= c.open;
            // The button and its lock picture are separate states, so both are checked: a tile
            // could look locked and still take presses.
            EXPECT_EQ(levelButton(g, level).interactable, open) << "level " << level;
            const rw::GameObject& lock = g.object("Level" + std::to_string(level) + "Btn/Lock");
            EXPECT_EQ(lock.activeSelf(), !open) << "lock of level " << level;
        }
    }
}

TEST(ButtonSelection, PickingArmsNextAndMovesTheHighlight) {
    Game g;
    openWith(g, "LevelSelection", levelsUnlocked(3));
    const rw::GameObject& next = g.object("NextBtn");
    EXPECT_FALSE(next.getComponent<rw::UiButton>()->interactable);
    EXPECT_FALSE(next.getComponent<ScaleBtnEffect>()->enabled());
    GameManager::Instance().i_GameMode = 2;  // free mode played earlier in this process

    g.tap("Level3Btn");
    EXPECT_EQ(GameManager::Instance().i_CurrentLevel, 3);
    EXPECT_EQ(GameManager::Instance().i_GameMode, 1) << "a picked level is a mission";
    EXPECT_TRUE(next.getComponent<rw::UiButton>()->interactable);
    EXPECT_TRUE(next.getComponent<ScaleBtnEffect>()->enabled());
    EXPECT_TRUE(g.active("Highlight3"));

    g.tap("Level2Btn");
    EXPECT_EQ(GameManager::Instance().i_CurrentLevel, 2);
    EXPECT_TRUE(g.active("Highlight2"));
    EXPECT_FALSE(g.active("Highlight3"));

    // A locked level takes no pick, pressed or called.
    g.tap("Level6Btn");
    // Three completed levels open 1 to 4. The tap above meets a button that is not interactable,
    // whereas these two messages call the method directly, so levelSetting itself has to refuse
    // the locked 7 and the missing 9.
    g.send("Selection", "levelSetting", 7);
    g.send("Selection", "levelSetting", 9);
    EXPECT_EQ(GameManager::Instance().i_CurrentLevel, 2);
    EXPECT_TRUE(g.active("Highlight2"));
}

TEST(ButtonSelection, NextStartsTheLoadingScreenAndTheBackKeyIsIgnoredFromThen) {
    Game g;
    openWith(g, "LevelSelection", {});
    g.pressBack();
    g.frame();
    EXPECT_EQ(g.sceneIndex(), 0) << "before Next the back key returns to the menu";

    g.open("LevelSelection");
    g.tap("Level1Btn");
    g.tap("NextBtn");
    EXPECT_TRUE(g.active("LoadingCanvas/Panel"));
    g.pressBack();
    // Frames pass after the back key so that a wrongly started scene change would have time to
    // show.
    g.frames(3);
    EXPECT_EQ(g.sceneName(), "LevelSelection");
    g.tap("BackBtn");  // under the loading panel: the press does not reach it
    g.frame();
    EXPECT_EQ(g.sceneName(), "LevelSelection");
}

TEST(ButtonSelection, NextBeforeAPickDoesNothing) {
    Game g;
    openWith(g, "LevelSelection", {});
    // With no level picked Next is not interactable, so the press must not bring up the loading
    // panel.
    g.tap("NextBtn");
    EXPECT_FALSE(g.active("LoadingCanvas/Panel"));
}

StoreSetup firstRunLocks() {
    // The flags as a first run leaves them: 0 opens level 1, and 1 locks levels 2 to 8.
    return [](rw::KeyValueStore& s) {
        s.setInt(AppConstants::IS_FIRST_TIME, 1);
        s.setInt(AppConstants::CHECK_LEVEL_1_LOCKED, 0);
        for (int n = 2; n <= 8; ++n) s.setInt(AppConstants::levelLockedKey(n), 1);
    };
}

TEST(TileSelection, LockOverlaysFollowTheLockFlags) {
    // locked lists the levels whose overlay must show; level 1 is not checked.
    struct Case {
        const char* stored;
        StoreSetup setup;
        std::vector<int> locked;
    };
    // A flag is set only by a stored 1: an absent key, a 0 or any other value reads open.
    const std::vector<Case> cases = {
        {"no keys at all", {}, {}},
        {"first run", firstRunLocks(), {2, 3, 4, 5, 6, 7, 8}},
        {"level 1 done",
         [](rw::KeyValueStore& s) {
             // firstRunLocks() returns a function, and the second pair of brackets runs it on this
             // store. The line below then overwrites one flag, so the order matters.
             firstRunLocks()(s);
             s.setInt(AppConstants::CHECK_LEVEL_2_LOCKED, 0);
         },
         {3, 4, 5, 6, 7, 8}},
        {"odd values",
         [](rw::KeyValueStore& s) {
             // Of the four flags changed below only level 5 stays locked: 7 and -1 are not 1, and
             // the word is no number. Levels 2, 7 and 8 keep their 1 from the first run.
             firstRunLocks()(s);
             s.setInt(AppConstants::CHECK_LEVEL_3_LOCKED, 7);
             s.setInt(AppConstants::CHECK_LEVEL_4_LOCKED, -1);
             s.setString(AppConstants::CHECK_LEVEL_5_LOCKED, "1");  // text of a number reads as the number
             s.setString(AppConstants::CHECK_LEVEL_6_LOCKED, "yes");
         },
         {2, 5, 7, 8}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        Game g;
        openWith(g, "LevelSelectionSprite", c.setup);
        for (int level = 2; level <= 8; ++level) {
            const bool locked = std::find(c.locked.begin(), c.locked.end(), level) != c.locked.end();
            EXPECT_EQ(g.object("Lock" + std::to_string(level)).activeSelf(), locked) << "level " << level;
        }
    }
}

TEST(TileSelection, TilesSlideIntoTwoRowsOneAfterAnother) {
    Game g;
    openWith(g, "LevelSelectionSprite", {});
    g.seconds(0.2);
    EXPECT_FLOAT_EQ(g.object("Level1").position().x, 12) << "the first tile waits 0.25 s";
    // This makes 2.7 s in total, which is enough for the last tile to come to rest.
    g.seconds(2.5);
    // Four columns shared by two rows: level 5 gives (5 - 1) % 4 = 0 and so stands at -2.14 like
    // level 1. Only x is compared, not the height of the rows.
    const float columns[] = {-2.14f, -0.7f, 0.75f, 2.2f};
    for (int level = 1; level <= 8; ++level)
        EXPECT_NEAR(g.object("Level" + std::to_string(level)).position().x, columns[(level - 1) % 4], 1e-4f) << level;
}

TEST(TileSelection, PickingAnOpenTileStoresItAndStartsTheLoadingScreen) {
    Game g;
    openWith(g, "LevelSelectionSprite", firstRunLocks());
    // The tiles come in from the side, so a tap before they rest could miss.
    g.seconds(2.5);
    // GameManager is shared by the process, so known values are set first. The later pick of level
    // 1 leaves i_CurrentLevel as it was; the mode going from 2 to 1 and the loading panel prove
    // that the pick was taken.
    GameManager::Instance().i_CurrentLevel = 1;
    GameManager::Instance().i_GameMode = 2;

    g.tap("Level4");  // locked
    EXPECT_EQ(GameManager::Instance().i_CurrentLevel, 1);
    EXPECT_TRUE(g.active("BackBtn"));
    EXPECT_FALSE(g.active("LoadingCanvas/Panel"));
    g.send("Selection", "LoadNextlevel", 9);  // no such level
    g.send("Selection", "LoadNextlevel", 0);
    EXPECT_EQ(GameManager::Instance().i_CurrentLevel, 1);

    g.tap("Level1");
    EXPECT_EQ(GameManager::Instance().i_CurrentLevel, 1);
    EXPECT_EQ(GameManager::Instance().i_GameMode, 1) << "a picked level is a mission";
    EXPECT_FALSE(g.active("BackBtn"));
    EXPECT_TRUE(g.active("LoadingCanvas/Panel"));
}

TEST(TileSelection, BackReturnsToThePreviousIndex) {
    Game g;
    openWith(g, "LevelSelectionSprite", {});
    g.seconds(2.5);
    g.tap("BackBtn");
    g.frame();
    EXPECT_EQ(g.sceneName(), "MainMenuSprite") << "index 11 leads back to 10";
}

}  // namespace
}  // namespace fronttest

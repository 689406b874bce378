// The whole front-end road in one engine, as a player takes it: the menu, Play, the level selection, the
// loading screen, the play scene, a level won, the level-complete dialog's Menu, the loading screen again,
// and the selection showing the next level open. The level itself is won by the controller's own call, as
// the level's last stage makes it; the missions' walkthroughs play levels elsewhere.
#include "frontend_fixture.hpp"
#include "game/frontend/menu_scenes.hpp"
#include "game/frontend/selection_controller.hpp"
#include "game/state/app_constants.hpp"
#include "platform/ui/ui_button.hpp"

namespace fronttest {
namespace {

/// The shipped build list with the play scene as index 2, and the sprite menus in front when asked.
void useGameScenes(Game& g, bool spriteMenus = false) {
    g.useContentScenes();
    auto list = g.engine.scenes().buildList();
    if (!g.engine.scenes().entry(2)) list.push_back({2, "Gameplay", contentRoot() + "/scenes/Gameplay.yaml"});
    if (spriteMenus) {
        ASSERT_TRUE(MenuScenes::useSpriteMenus(list));
    }
    g.engine.scenes().setBuildList(list);
}

TEST(FrontEndRoad, MenuToLevelAndBackShowsTheNextLevelOpen) {
    Game g;
    useGameScenes(g);

    // First run: both questions, then the menu.
    g.open(0);
    g.seconds(1.5);
    g.tap("ConsentAcceptBtn");
    g.tap("PolicyAcceptBtn");
    g.tap("PlayBtn");
    g.frame();
    ASSERT_EQ(g.sceneName(), "LevelSelection");
    EXPECT_FALSE(g.object("Level2Btn").getComponent<rw::UiButton>()->interactable);

    g.tap("Level1Btn");
    g.tap("NextBtn");
    EXPECT_TRUE(g.active("LoadingCanvas/Panel"));
    g.seconds(3.9);
    EXPECT_EQ(g.sceneName(), "LevelSelection") << "the loading screen stays up 4 s";
    g.seconds(0.5);
    ASSERT_EQ(g.sceneName(), "Gameplay");
    ASSERT_TRUE(GameController::instance.get());
    EXPECT_EQ(GameManager::Instance().i_CurrentLevel, 1);
    EXPECT_EQ(GameManager::Instance().bus_Number, 1) << "Play without a pick drives the first vehicle";

    g.seconds(1);
    GameController::instance->ShowLevelCompleteDialog();
    g.seconds(2);
    EXPECT_EQ(g.store.getInt(AppConstants::CHECK_LEVEL_2_LOCKED), 0);
    EXPECT_EQ(g.store.getInt(SelectionController::levelsUnlockedKey), 1);
    g.tap("LevelCompleteDialog/MenuBtn");
    g.seconds(4.5);
    ASSERT_EQ(g.sceneName(), "MainMenu");
    EXPECT_FALSE(g.active("ConsentPanel"));
    EXPECT_FALSE(g.active("PolicyPanel"));
    int managers = 0;
    g.engine.world().forEachObject([&](rw::GameObject& o) { managers += o.getComponent<SoundsManager>() != nullptr; });
    EXPECT_EQ(managers, 1) << "the first sound manager lives on; the menu's copy removed itself";

    g.seconds(1);
    g.tap("PlayBtn");
    g.frame();
    ASSERT_EQ(g.sceneName(), "LevelSelection");
    EXPECT_TRUE(g.object("Level2Btn").getComponent<rw::UiButton>()->interactable);
    EXPECT_FALSE(g.object("Level3Btn").getComponent<rw::UiButton>()->interactable);
}

TEST(FrontEndRoad, TheSpriteMenusLeadToTheLevelAndBack) {
    Game g;
    useGameScenes(g, true);
    g.open(0);
    g.seconds(1.5);
    g.tap("ConsentAcceptBtn");
    g.tap("PolicyAcceptBtn");
    g.send("Menu", "rightArrow");
    g.seconds(0.5);
    g.tap("Card2");
    g.frame();
    ASSERT_EQ(g.sceneIndex(), 1);
    EXPECT_EQ(GameManager::Instance().bus_Number, 2);
    g.seconds(2.5);  // the tiles slide in
    g.tap("Level1");
    g.seconds(4.5);
    ASSERT_EQ(g.sceneName(), "Gameplay");
    EXPECT_EQ(GameManager::Instance().i_CurrentLevel, 1);

    g.seconds(1);
    GameController::instance->ShowLevelCompleteDialog();
    g.seconds(2);
    g.tap("LevelCompleteDialog/MenuBtn");
    g.seconds(4.5);
    ASSERT_EQ(g.sceneIndex(), 0);
    EXPECT_TRUE(g.engine.world().find("Experiment")) << "the play scene's Menu leads to the sprite menu";
    g.send("Menu", "PlayBtnUp");
    g.frame();
    g.seconds(2.5);
    EXPECT_FALSE(g.active("Lock2")) << "level 2 is open now";
    EXPECT_TRUE(g.active("Lock3"));
}

}  // namespace
}  // namespace fronttest

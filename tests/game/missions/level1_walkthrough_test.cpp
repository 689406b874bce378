// Level 1 from the mission panel to the level-complete dialog on the real play scene, played by its
// walkthrough (content/walkthroughs/level1.yaml) through the input layer, as `--autoplay` plays it.
#include "game/missions/drill.hpp"
#include "game/state/app_constants.hpp"
#include "platform/content/content_root.hpp"
#include "walkthrough_player.hpp"

namespace {

TEST(Level1Walkthrough, DrivesToTheSiteDrillsFourPointsAndUnlocksLevel2) {
    playtest::PlayScene s({1, 1, 1, true});
    missiontest::ScriptPlayer player(s);
    app::InputScript script = missiontest::loadScript(rw::findContentRoot() + "/walkthroughs/level1.yaml");
    int gameOverFrames = 0;
    const auto status = player.play(script, 300, [&] { gameOverFrames += s.controller().gamover ? 1 : 0; });
    ASSERT_EQ(status, app::InputScript::Status::Done) << script.error();

    const auto* drilling = s.object("Model_Trucks_Flatbed").getComponent<drill>();
    ASSERT_NE(drilling, nullptr);
    EXPECT_EQ(drilling->i, 4);
    EXPECT_EQ(gameOverFrames, 0);
    EXPECT_EQ(s.store.getInt(AppConstants::CHECK_LEVEL_2_LOCKED, 1), 0);
    EXPECT_EQ(s.store.getInt("LevelsUnlocked"), 1);
    // Every pile grew to its full size and every zone is gone.
    for (const char* pile : {"drilling1", "drilling2", "drilling3", "drilling4"})
        EXPECT_NEAR(s.object(pile).localScale().x, 1.f, 1e-4f) << pile;
    for (const char* zone : {"point1colider", "point2colider", "point3colider", "point4colider"})
        EXPECT_EQ(s.engine.world().findIncludingInactive(zone), nullptr);
}

}  // namespace

// Level 2 from the mission panel to the level-complete dialog on the real play scene, played by its
// walkthrough (content/walkthroughs/level2.yaml) through the input layer, as `--autoplay` plays it: the stop, the
// cut, the second stop and the four logs counted into the trailer.
#include "game/missions/load_count_zone.hpp"
#include "game/state/app_constants.hpp"
#include "platform/content/content_root.hpp"
#include "platform/physics/box_collider.hpp"
#include "platform/physics/rigidbody.hpp"
#include "walkthrough_player.hpp"

namespace {

TEST(Level2Walkthrough, CutsTheTrunkLiftsFourLogsIntoTheTrailerAndUnlocksLevel3) {
    playtest::PlayScene s({2, 1, 1, true});
    missiontest::ScriptPlayer player(s);
    app::InputScript script = missiontest::loadScript(rw::findContentRoot() + "/walkthroughs/level2.yaml");
    int gameOverFrames = 0;
    const auto status = player.play(script, 200, [&] { gameOverFrames += s.controller().gamover ? 1 : 0; });
    ASSERT_EQ(status, app::InputScript::Status::Done) << script.error();

    EXPECT_EQ(game::i, 4);
    const auto* bay = s.object("LoadingBay").getComponent<game>();
    for (size_t k = 0; k < 4; ++k) EXPECT_TRUE(bay->counted(k)) << game::kRule.names[k];
    EXPECT_EQ(gameOverFrames, 0);
    EXPECT_EQ(s.store.getInt(AppConstants::CHECK_LEVEL_3_LOCKED, 1), 0);
    EXPECT_EQ(s.store.getInt("LevelsUnlocked"), 2);
    // The trunk was cut away, the stop let the truck go, and the truck and the trailer stand still.
    EXPECT_EQ(s.engine.world().findIncludingInactive("Trunk"), nullptr);
    EXPECT_FALSE(s.object("2ndlevlstop").getComponent<rw::BoxCollider>()->enabled());
    EXPECT_TRUE(s.object("Model_Trucks_Flatbed").getComponent<rw::Rigidbody>()->kinematic());
    EXPECT_TRUE(s.object("Harverest").getComponent<rw::Rigidbody>()->kinematic());
    EXPECT_NEAR(s.object("BeforeComplete").localPosition().x, 0, 1e-3f);
}

}  // namespace

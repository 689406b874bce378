// Level 7 from the mission panel to the level-complete dialog on the real play scene, played by its
// walkthrough (content/walkthroughs/level7.yaml) through the input layer: the road truck lays the new road
// stretch by stretch and sets up the two side walls it picks up on the way.
#include "game/missions/level.hpp"
#include "game/state/app_constants.hpp"
#include "platform/content/content_root.hpp"
#include "walkthrough_player.hpp"

namespace {

TEST(Level7Walkthrough, LaysEveryStretchSetsUpBothWallsAndUnlocksLevel8) {
    playtest::PlayScene s({7, 1, 1, true});
    missiontest::ScriptPlayer player(s);
    app::InputScript script = missiontest::loadScript(rw::findContentRoot() + "/walkthroughs/level7.yaml");
    const auto status = player.play(script, 120, [] {});
    ASSERT_EQ(status, app::InputScript::Status::Done) << script.error();

    EXPECT_EQ(s.object("lock1").getComponent<level>()->i, 2);
    for (int n = 1; n <= 9; ++n) EXPECT_TRUE(s.active("Stretch" + std::to_string(n))) << n;
    for (const char* wall : {"SideWall1", "SideWall3"}) EXPECT_TRUE(s.active(wall)) << wall;
    for (const char* gone : {"WallA", "WallB", "sidewallcollider1", "sidewallcollider3"})
        EXPECT_EQ(s.engine.world().findIncludingInactive(gone), nullptr) << gone;
    EXPECT_FALSE(s.controller().gamover);
    EXPECT_EQ(s.store.getInt(AppConstants::CHECK_LEVEL_8_LOCKED, 1), 0);
}

}  // namespace

// Levels 7 and 8 from the mission panel to the end on the real play scene, each played by its walkthrough
// (content/walkthroughs/level7.yaml, level8.yaml) through the input layer: the road truck lays the level's new
// road stretch by stretch and sets down the two loads its holder picks up at the roadside.
#include <string>
#include <vector>

#include "game/missions/level.hpp"
#include "game/state/app_constants.hpp"
#include "platform/content/content_root.hpp"
#include "walkthrough_player.hpp"

namespace {

TEST(RoadWalkthrough, LaysEveryStretchSetsDownBothLoadsAndEndsTheLevel) {
    struct Case {
        int level;
        const char* script;
        const char* group;  // where the level's road lies
        int stretches;
        std::vector<std::string> placed;  // the loads as set down
        std::vector<std::string> gone;    // the loads picked up and the drop zones
        const char* unlocked;             // stored as open afterwards; null after the last level
    };
    const Case cases[] = {
        {7, "level7.yaml", "Level7", 9, {"SideWall1", "SideWall3"},
         {"WallA", "WallB", "sidewallcollider1", "sidewallcollider3"}, AppConstants::CHECK_LEVEL_8_LOCKED},
        {8, "level8.yaml", "Level8", 6, {"PlacedSlab1", "PlacedSlab2"},
         {"SlabA", "SlabB", "B_slab1Collider1", "B_slab2Collider"}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        playtest::PlayScene s({c.level, 1, 1, true});
        missiontest::ScriptPlayer player(s);
        app::InputScript script = missiontest::loadScript(rw::findContentRoot() + "/walkthroughs/" + c.script);
        const auto status = player.play(script, 120, [] {});
        ASSERT_EQ(status, app::InputScript::Status::Done) << script.error();

        rw::GameObject* road = s.object(c.group).findChild("Road");
        ASSERT_NE(road, nullptr);
        for (int n = 1; n <= c.stretches; ++n) {
            rw::GameObject* stretch = road->findChild("Stretch" + std::to_string(n));
            ASSERT_NE(stretch, nullptr) << n;
            EXPECT_TRUE(stretch->activeSelf()) << n;  // laid; the road's end switched the level's group off
        }
        EXPECT_EQ(s.engine.world().find("lock1")->getComponent<level>()->i, 2);
        for (const auto& name : c.placed) {
            rw::GameObject* load = s.engine.world().findIncludingInactive(name);
            ASSERT_NE(load, nullptr) << name;
            EXPECT_TRUE(load->activeSelf()) << name;
        }
        EXPECT_FALSE(s.object(c.group).activeSelf());
        for (const auto& name : c.gone) EXPECT_EQ(s.engine.world().findIncludingInactive(name), nullptr) << name;
        EXPECT_TRUE(s.controller().gamecomplete);
        EXPECT_FALSE(s.controller().gamover);
        if (c.unlocked) {
            EXPECT_EQ(s.store.getInt(c.unlocked, 1), 0);
        }
    }
}

}  // namespace

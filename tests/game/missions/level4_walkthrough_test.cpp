// Level 4 from the mission panel to the level-complete dialog on the real play scene, played by its
// walkthrough (content/walkthroughs/level4.yaml) through the input layer, as `--autoplay` plays it.
#include <string>

#include "game/missions/level1.hpp"
#include "game/state/app_constants.hpp"
#include "platform/physics/rigidbody.hpp"
#include "platform/content/content_root.hpp"
#include "walkthrough_player.hpp"

namespace {

TEST(Level4Walkthrough, DrivesUpTheRoadKnocksTheTargetsWaitsAtTheJunctionAndEndsInTheCutscene) {
    playtest::PlayScene s({4, 1, 1, true});
    missiontest::ScriptPlayer player(s);
    app::InputScript script = missiontest::loadScript(rw::findContentRoot() + "/walkthroughs/level4.yaml");
    int gameOverFrames = 0;
    bool cutsceneSeen = false;
    double cutsceneStart = -1, dialogAt = -1;
    const auto status = player.play(script, 300, [&] {
        gameOverFrames += s.controller().gamover ? 1 : 0;
        if (!cutsceneSeen && s.active("PumpTruck2") && s.active("CameraLevel1") && !s.active("tk2dCamera")) {
            cutsceneSeen = true;
            cutsceneStart = s.engine.time().time;
        }
        if (dialogAt < 0 && s.controller().gamecomplete) dialogAt = s.engine.time().time;
    });
    ASSERT_EQ(status, app::InputScript::Status::Done) << script.error();

    EXPECT_EQ(gameOverFrames, 0);
    ASSERT_TRUE(cutsceneSeen);
    EXPECT_NEAR(dialogAt - cutsceneStart, 6, 0.05);
    EXPECT_EQ(s.store.getInt(AppConstants::CHECK_LEVEL_5_LOCKED, 1), 0);
    // Every target's crates were knocked off on the way.
    rw::GameObject& truck = s.object("Model_Trucks_Flatbed 3");
    const auto* targets = truck.getComponent<level1>();
    ASSERT_NE(targets, nullptr);
    for (rw::ObjectRef group : {targets->boxes, targets->boxes1, targets->boxes2, targets->boxes3})
        EXPECT_FALSE(s.engine.world().get(group)->activeSelf());
    EXPECT_GE(targets->i, 4);
    // The cement truck made its whole crossing; the level's group is gone and the end zone holds the truck where
    // its front met the zone (z -76).
    EXPECT_NEAR(s.object("DrawCall13").position().x, 508, 1e-3);
    EXPECT_FALSE(s.object("Level4").activeSelf());
    EXPECT_TRUE(truck.getComponent<rw::Rigidbody>()->kinematic());
    EXPECT_NEAR(truck.position().z, -76 - 4.5, 0.5);
    EXPECT_NEAR(truck.position().x, 493.31, 4);
}

TEST(Level4Walkthrough, DrivingOnOverTheJunctionWithoutWaitingMeetsTheCementTruckAndFails) {
    playtest::PlayScene s({4, 1, 1, true});
    missiontest::ScriptPlayer player(s);
    auto script = app::InputScript::parse(
        "- click: {handler: okbtn}\n"
        "- wait_until: {state: {GameManager.b_IsTimeEnable: true}}\n"
        "- drive_to: {x: 493.3, z: -100, within: 2, timeout: 12}\n",
        "(straight on)");
    ASSERT_TRUE(script) << script.error();
    bool gameOver = false;
    player.play(*script, 60, [&] { gameOver = gameOver || s.controller().gamover; });
    EXPECT_TRUE(gameOver);
    EXPECT_FALSE(s.gm().hadlercollided);  // the fail zone fired, once
    EXPECT_FALSE(s.controller().gamecomplete);
    s.seconds(0.6);
    EXPECT_EQ(s.localX("GameOverDialog"), 0);
    EXPECT_EQ(s.timeScale(), 0);
}

}  // namespace

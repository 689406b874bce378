// Level 5 from the mission panel to the level-complete dialog on the real play scene, played by its
// walkthrough (content/walkthroughs/level5.yaml) through the input layer, as `--autoplay` plays it; and the
// site hopper, which ends the level itself when an earlier level left the arm raised.
#include "game/gameplay/game_controller.hpp"
#include "game/missions/load_count_zone.hpp"
#include "game/state/app_constants.hpp"
#include "platform/content/content_root.hpp"
#include "platform/physics/rigidbody.hpp"
#include "walkthrough_player.hpp"

namespace {

constexpr const char* kMixerTruck = "Model_Trucks_Flatbed 3 (1)";

/// The run's own objects: "Harverest" is also the name of level 2's trailer.
rw::GameObject& runPart(playtest::PlayScene& s, const std::string& name) {
    rw::GameObject* o = s.object("Level5").findChild("Run/" + name);
    if (!o) throw std::runtime_error("no '" + name + "' in level 5's run");
    return *o;
}

bool frozen(rw::GameObject& o) { return o.getComponent<rw::Rigidbody>()->kinematic(); }

/// The skip rides the truck's holder at the level's pose, its bags with it.
void expectSkipOnTheDrum(playtest::PlayScene& s) {
    rw::GameObject& skip = s.object("Skip");
    ASSERT_NE(skip.parent(), nullptr);
    EXPECT_EQ(skip.parent()->name(), "lock");
    EXPECT_EQ(skip.parent()->root(), &s.object(kMixerTruck));
    EXPECT_NEAR(glm::distance(skip.localPosition(), rw::Vec3(0, -5.3f, -0.77f)), 0, 1e-4);
    EXPECT_NEAR(skip.localEulerAngles().y, 90, 1e-3);
    // It now sits over the drum, not under the gantry.
    const rw::Vec3 truck = s.object(kMixerTruck).position();
    EXPECT_NEAR(skip.position().x, truck.x, 1.5);
    EXPECT_NEAR(skip.position().y - truck.y, 4.1, 0.5);
}

TEST(Level5Walkthrough, TakesTheSkipUnderTheGantryAndEndsAtThePourSite) {
    playtest::PlayScene s({5, 1, 1, true});
    missiontest::ScriptPlayer player(s);
    app::InputScript script = missiontest::loadScript(rw::findContentRoot() + "/walkthroughs/level5.yaml");
    int gameOverFrames = 0;
    const auto status = player.play(script, 120, [&] { gameOverFrames += s.controller().gamover ? 1 : 0; });
    ASSERT_EQ(status, app::InputScript::Status::Done) << script.error();

    EXPECT_EQ(gameOverFrames, 0);
    EXPECT_EQ(s.store.getInt(AppConstants::CHECK_LEVEL_6_LOCKED, 1), 0);
    expectSkipOnTheDrum(s);
    // The pour site's zone ended it: the truck is held there and the level's group is gone. With the arm
    // button off in this level, the hopper let the bags pass uncounted.
    rw::GameObject& truck = s.object(kMixerTruck);
    EXPECT_TRUE(frozen(truck));
    EXPECT_GT(truck.position().z, -102.5);
    EXPECT_LT(truck.position().z, -96);
    EXPECT_FALSE(s.object("Level5").activeSelf());
    EXPECT_EQ(game2::i, 0);
    EXPECT_FALSE(frozen(runPart(s, "Harverest")));
}

TEST(Level5Walkthrough, WithTheArmLeftRaisedTheHopperCountsTheBagsAndEndsTheLevelBeforeThePourSite) {
    playtest::PlayScene s({5, 1, 1, true});
    GameController::down1 = true;  // as level 2 leaves it when won
    missiontest::ScriptPlayer player(s);
    std::string error;
    auto script = app::InputScript::parse("- click: {handler: okbtn}\n"
                                          "- wait_until: {state: {GameManager.b_IsTimeEnable: true}}\n"
                                          "- drive_to: {x: 494.5, z: -132, within: 2.5}\n"
                                          "- drive_to: {x: 493.3, z: -118, within: 2.5}\n"
                                          "- drive_to: {x: 493.3, z: -104, within: 2.5}\n"
                                          "- wait_until: {state: {Dialog.LevelCompleteDialog: open}, timeout: 5}\n",
                                          "(to the hopper)", error);
    ASSERT_TRUE(script) << error;
    double completedAtZ = 0;
    const auto status = player.play(*script, 60, [&] {
        if (completedAtZ == 0 && s.controller().gamecomplete) completedAtZ = s.object(kMixerTruck).position().z;
    });
    ASSERT_EQ(status, app::InputScript::Status::Done) << script->error();

    expectSkipOnTheDrum(s);
    EXPECT_EQ(game2::i, 13);
    EXPECT_TRUE(frozen(runPart(s, "Harverest")));
    // Slid in at the eleventh bag; the dialog's pause may catch its last hundredth.
    EXPECT_NEAR(s.localX("BeforeComplete"), 0, 0.05);
    // Done at the hopper, before the truck's front reached the pour site's zone.
    EXPECT_LT(completedAtZ, -104);
    EXPECT_GT(completedAtZ, -108);
    EXPECT_EQ(s.store.getInt(AppConstants::CHECK_LEVEL_6_LOCKED, 1), 0);
}

}  // namespace

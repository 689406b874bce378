// Level 5 from the mission panel to the level-complete dialog on the real play scene, played by its
// walkthrough (content/walkthroughs/level5.yaml) through the input layer, as `--autoplay` plays it, with the arm
// flag as a direct start and as the whole game from the menu leave it.
#include "game/gameplay/game_controller.hpp"
#include "game/missions/load_count_zone.hpp"
#include "game/state/app_constants.hpp"
#include "platform/content/content_root.hpp"
#include "platform/physics/rigidbody.hpp"
#include "walkthrough_player.hpp"

namespace {

constexpr const char* kMixerTruck = "Model_Trucks_Flatbed 3 (1)";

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

// Played straight from the level selection the arm flag is down at the start; reached from level 2 through the
// menu it is still up, as level 2 leaves it. The run is the same either way: the bags are counted only once the
// pour site has the truck and the cutscene has started, and the cutscene's end alone opens the dialog.
TEST(Level5Walkthrough, RaisesTheArmAtTheGantryAndEndsAtThePourSiteWhateverTheArmWasLeftAt) {
    for (bool armLeftRaised : {false, true}) {
        SCOPED_TRACE(armLeftRaised ? "arm left raised by an earlier level" : "arm down at the start");
        playtest::PlayScene s({5, 1, 1, true});
        GameController::down1 = armLeftRaised;
        missiontest::ScriptPlayer player(s);
        app::InputScript script = missiontest::loadScript(rw::findContentRoot() + "/walkthroughs/level5.yaml");
        int gameOverFrames = 0;
        double now = 0, cutsceneAt = -1, countedAt = -1, completeAt = -1;
        const auto status = player.play(script, 120, [&] {
            now += playtest::kFrame;
            gameOverFrames += s.controller().gamover ? 1 : 0;
            if (cutsceneAt < 0 && s.active("CameraLevel7")) cutsceneAt = now;
            if (countedAt < 0 && game2::i == 13) countedAt = now;
            if (completeAt < 0 && s.controller().gamecomplete) completeAt = now;
        });
        ASSERT_EQ(status, app::InputScript::Status::Done) << script.error();

        EXPECT_EQ(gameOverFrames, 0);
        EXPECT_EQ(s.store.getInt(AppConstants::CHECK_LEVEL_6_LOCKED, 1), 0);
        expectSkipOnTheDrum(s);
        // The pour site's zone ended it: the truck is held there and the level's group is gone.
        rw::GameObject& truck = s.object(kMixerTruck);
        EXPECT_TRUE(frozen(truck));
        EXPECT_GT(truck.position().z, -102.5);
        EXPECT_LT(truck.position().z, -96);
        EXPECT_FALSE(s.object("Level5").activeSelf());
        // Every bag counted, right after the cutscene started; the hopper frozen and the banner in.
        EXPECT_EQ(game2::i, 13);
        ASSERT_GE(cutsceneAt, 0);
        EXPECT_GE(countedAt, cutsceneAt);
        EXPECT_LT(countedAt - cutsceneAt, 0.1);
        rw::GameObject* hopper = s.object("Level5Unloading").findChild("Harverest");
        ASSERT_NE(hopper, nullptr);
        EXPECT_TRUE(frozen(*hopper));
        EXPECT_NEAR(s.localX("BeforeComplete"), 0, 0.05);
        EXPECT_NEAR(completeAt - cutsceneAt, 4, 0.1);
    }
}

}  // namespace

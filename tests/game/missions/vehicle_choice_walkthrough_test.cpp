// Levels 1 and 2 need the drilling truck's drill and cutter: the blue and yellow choices drive it too, so their
// walkthroughs finish with those choices as with the first, in the chosen cab.
#include <string>

#include "game/state/app_constants.hpp"
#include "platform/content/content_root.hpp"
#include "walkthrough_player.hpp"

namespace {

// Plays one scripted walkthrough per parameter set and checks the saved result. Each Case supplies
// the level and vehicle choice for the scene, the cab object that must be active, and the lock key
// read from the store once the script is done. The script file is picked by level alone, so both
// choices of a level replay the same inputs.
struct Case {
    int level;
    int choice;
    const char* cab;
    const char* nextLocked;  // the key the level's completion clears
};

// Without this, a failing case would be printed as raw bytes, since Case has no stream operator.
void PrintTo(const Case& c, std::ostream* os) { *os << "level " << c.level << " choice " << c.choice; }

class VehicleChoiceWalkthrough : public ::testing::TestWithParam<Case> {};

TEST_P(VehicleChoiceWalkthrough, FinishesTheLevelInTheChosenCab) {
    const Case c = GetParam();
    playtest::PlayScene s({c.level, c.choice, 1, true});
    rw::GameObject& truck = s.object("Model_Trucks_Flatbed");
    rw::GameObject* cab = truck.findChild(c.cab);
    ASSERT_NE(cab, nullptr);
    EXPECT_TRUE(cab->activeInHierarchy());

    missiontest::ScriptPlayer player(s);
    app::InputScript script =
        missiontest::loadScript(rw::findContentRoot() + "/walkthroughs/level" + std::to_string(c.level) + ".yaml");
    // Sampled after each engine frame, so a game over that is raised and cleared again before the
    // end still counts.
    int gameOverFrames = 0;
    const auto status = player.play(script, 300, [&] { gameOverFrames += s.controller().gamover ? 1 : 0; });
    // Running out of the 300 seconds returns Running rather than Done, so a stuck script fails
    // here too.
    ASSERT_EQ(status, app::InputScript::Status::Done) << script.error();
    EXPECT_EQ(gameOverFrames, 0);
    EXPECT_TRUE(s.controller().gamecomplete);
    // The default of 1 makes a key that was not written fail, so only a stored 0 passes.
    EXPECT_EQ(s.store.getInt(c.nextLocked, 1), 0);
    EXPECT_EQ(s.store.getInt("LevelsUnlocked"), c.level);
}

INSTANTIATE_TEST_SUITE_P(BlueAndYellow, VehicleChoiceWalkthrough,
                         ::testing::Values(Case{1, 3, "Cab3", AppConstants::CHECK_LEVEL_2_LOCKED},
                                           Case{1, 4, "Cab4", AppConstants::CHECK_LEVEL_2_LOCKED},
                                           Case{2, 3, "Cab3", AppConstants::CHECK_LEVEL_3_LOCKED},
                                           Case{2, 4, "Cab4", AppConstants::CHECK_LEVEL_3_LOCKED}),
                         [](const ::testing::TestParamInfo<Case>& i) {
                             // Gives names such as level1_choice3; test names may hold only
                             // letters, digits and underscores.
                             return "level" + std::to_string(i.param.level) + "_choice" +
                                    std::to_string(i.param.choice);
                         });

}  // namespace

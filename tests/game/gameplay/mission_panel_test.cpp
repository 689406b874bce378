// The mission panel of each level: its own picture, its two lines of words, and the level's own start behind
// it (the chase camera already on the level's vehicle while the panel is up).
#include <gtest/gtest.h>

#include "game/gameplay/camera_rig.hpp"
#include "game/gameplay/dialog_captions.hpp"
#include "game/gameplay/mission_briefing.hpp"
#include "game/gameplay/play_scene_fixture.hpp"

namespace playtest {
namespace {

// Builds a fresh scene for each of the eight levels, so no state carries over between rounds, and
// never presses OK, so the panel is still up when it is read.
TEST(MissionPanel, EachLevelShowsItsPictureItsWordsAndItsStart) {
    // Indexed by level - 1: level 3 expects "Model_Cars_SUV 1".
    const char* vehicles[] = {"Model_Trucks_Flatbed",   "Model_Trucks_Flatbed",   "Model_Cars_SUV 1",
                              "Model_Trucks_Flatbed 3", "Model_Trucks_Flatbed 3 (1)", "Model_Trucks_Flatbed 3 (1)",
                              "Model_Trucks_Flatbed 3", "Model_Trucks_Flatbed 3"};
    std::string previous;
    for (int level = 1; level <= 8; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        PlayScene s({level, 1, 1});
        s.seconds(0.6);
        EXPECT_EQ(s.object("BgMission").getComponent<rw::Sprite>()->sprite, std::to_string(level));
        const std::string first = s.object("MissionLine1").getComponent<rw::SpriteLabel>()->text;
        const std::string second = s.object("MissionLine2").getComponent<rw::SpriteLabel>()->text;
        EXPECT_FALSE(first.empty());
        EXPECT_FALSE(second.empty());
        // Only neighbouring levels are compared, so levels 1 and 3 could share a text. Level 1
        // compares with the empty start value.
        EXPECT_NE(first, previous) << "the words of the level before";
        previous = first;
        const rw::GameObject* followed = CameraRig::followed(s.engine.world());
        // Fatal because the next line dereferences the pointer; a failure also skips the remaining
        // levels.
        ASSERT_NE(followed, nullptr);
        EXPECT_EQ(followed->name(), vehicles[level - 1]);
    }
}

TEST(MissionPanel, TextsSplitIntoLinesAndALevelWithoutOneShowsNothing) {
    MissionBriefing b;
    // Levels count from 1 and entries from 0. Level 3 has an empty text and gives one empty line,
    // while levels 4 and 0 have no entry and give no lines.
    b.levelTexts = {"one / two", "single", ""};
    EXPECT_EQ(b.linesOf(1), (std::vector<std::string>{"one", "two"}));
    EXPECT_EQ(b.linesOf(2), (std::vector<std::string>{"single"}));
    EXPECT_EQ(b.linesOf(3), (std::vector<std::string>{""}));
    EXPECT_TRUE(b.linesOf(4).empty());
    EXPECT_TRUE(b.linesOf(0).empty());
}

}  // namespace
}  // namespace playtest

namespace playtest {
namespace {

TEST(LevelEndCaptions, GameOverSaysWhyAndLevelCompleteShowsTheTimeLeft) {
    GameOverReason r;
    r.levelTexts = {"", "", "", "YOU TOUCHED THE CEMENT TRUCK"};
    // Running out of time wins over the level's own text.
    EXPECT_EQ(r.reason(4, true), "TIME RAN OUT");
    EXPECT_EQ(r.reason(4, false), "YOU TOUCHED THE CEMENT TRUCK");
    // Level 1 has an empty entry and level 8 none; both fall back to the general words.
    EXPECT_EQ(r.reason(1, false), "THE MISSION FAILED");
    EXPECT_EQ(r.reason(8, false), "THE MISSION FAILED");

    PlayScene s({4, 1, 1});
    startPlaying(s);
    // Set after the countdown has started, so the caption has a known time to show.
    s.gm().f_Munites = 1;
    s.gm().f_Seconds = 5;
    s.press("ShowLevelCompleteDialog");
    s.seconds(1);
    // rfind from position 0 tests the prefix only: minutes and seconds are fixed, without zero
    // padding, and whatever follows the last colon is left open.
    EXPECT_EQ(s.object("TimeLeft").getComponent<rw::SpriteLabel>()->text.rfind("TIME LEFT 1:5:", 0), 0u)
        << s.object("TimeLeft").getComponent<rw::SpriteLabel>()->text;
}

}  // namespace
}  // namespace playtest

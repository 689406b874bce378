// Level 2's banner on the real play scene: the third log in the trailer slides it in and play waits under it
// until its button is pressed; a fourth log that ends the level before the banner is in leaves the waiting to
// the level-complete dialog, with no button to start time under it.
#include <string>
#include <vector>

#include "../gameplay/play_scene_fixture.hpp"
#include "game/gameplay/game_controller.hpp"

namespace {

/// Level 2 in play with the arm raised and the trailer brought in, as after the cut.
struct Level2Bay : playtest::PlayScene {
    Level2Bay() : PlayScene({2, 1, 1}) {
        seconds(0.6);
        press("okbtn");
        seconds(0.6);
        object("Trailer").setActive(true);
        GameController::down1 = true;
    }
    void logsIn(const std::vector<std::string>& names) {
        for (const std::string& name : names) {
            rw::Contact c;
            c.otherName = name;
            c.otherTag = "Mission";
            engine.world().dispatchContact(object("LoadingBay").ref(), rw::ContactKind::TriggerEnter, c);
        }
    }
    float timeScale() { return engine.time().timeScale; }
};

TEST(BannerPause, TheThirdLogPausesPlayUnderTheBannerUntilItsButtonIsPressed) {
    Level2Bay s;
    s.logsIn({"colider1", "colider2", "colider3"});
    EXPECT_EQ(s.timeScale(), 1);
    s.seconds(0.6);  // the slide-in takes 0.5 s
    EXPECT_NEAR(s.object("BeforeComplete").localPosition().x, 0, 1e-3f);
    EXPECT_EQ(s.timeScale(), 0);
    EXPECT_TRUE(s.active("ResumeBtn"));

    s.seconds(1);  // play stays paused however long the player waits
    EXPECT_EQ(s.timeScale(), 0);
    s.object("LoadingBay").sendMessage("Resume");
    EXPECT_EQ(s.timeScale(), 1);
    EXPECT_FALSE(s.active("ResumeBtn"));
    s.object("LoadingBay").sendMessage("Resume");  // a second press has nothing to resume
    EXPECT_EQ(s.timeScale(), 1);

    s.logsIn({"colider4"});
    EXPECT_TRUE(s.controller().gamecomplete);
}

TEST(BannerPause, ALevelEndingBeforeTheBannerIsInGetsNoResumeButton) {
    Level2Bay s;
    s.logsIn({"colider1", "colider2", "colider3", "colider4"});
    EXPECT_TRUE(s.controller().gamecomplete);
    s.seconds(0.6);
    EXPECT_FALSE(s.active("ResumeBtn"));
}

}  // namespace

// The play HUD's sprite buttons, the game's machine buttons among them, drawn by the renderer at 160x90
// offscreen against their reference picture: a hidden sprite leaves the background and its button still takes
// presses.
#include "platform/ui/screen_golden_fixture.hpp"

#include "platform/sprites/sprite_button.hpp"
#include "support/game_art.hpp"

namespace rw::test {
namespace {

class HudGolden : public ScreenGolden {
protected:
    void SetUp() override {
        ScreenGolden::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        useGameArt(engine);
    }
};

TEST_F(HudGolden, PlayHudButtons) {
    load("hud");
    const auto px = picture();
    expectMatchesGolden(px, "ui_hud");

    // Without the HUD camera nothing of the HUD is drawn: that is the bare background.
    get("HudCamera").setActive(false);
    const auto bare = picture();
    get("HudCamera").setActive(true);
    EXPECT_GT(changedIn(px, bare, hudRect("dri")), 200) << "the drill button is drawn";

    // A hidden sprite leaves its area as the background, and its button still takes presses there.
    get("dri").getComponent<Sprite>()->visible = false;
    const auto hidden = picture();
    EXPECT_EQ(changedIn(hidden, bare, hudRect("dri")), 0);
    EXPECT_EQ(changedIn(hidden, px, hudRect("cut1")), 0) << "the buttons beside it are untouched";
    bool targeted = false;
    for (const auto& t : screen->pointers().targets())
        targeted = targeted || (t.object == get("dri").ref() && t.receiver != 0);
    EXPECT_TRUE(targeted) << "a hidden sprite's button still takes presses";
}

}  // namespace
}  // namespace rw::test

// The driving HUD beside a dialog, on the real play scene with the 2D screen: while the pause dialog, the
// rewarded offer or the game-over dialog is up, neither a finger on a HUD button that lies clear of the dialog's
// panel nor the button's key does anything. Level 6's tipper button is the case a player meets: it stays drawn
// under the pause, at the screen's right edge.
#include <gtest/gtest.h>

#include "game/gameplay/hud_controls.hpp"
#include "game/gameplay/play_scene_fixture.hpp"
#include "platform/input/input_state.hpp"

namespace playtest {
namespace {

struct Hands {
    explicit Hands(PlayScene& s) : scene(s) { s.engine.provide(&input); }
    ~Hands() { scene.engine.provide<rw::InputState>(nullptr); }

    /// Where the button was drawn last frame; nothing when it was not.
    std::optional<rw::Vec2> spot(const std::string& name) {
        for (const rw::HitTarget& t : scene.engine.system<rw::Screen2D>()->pointers().targets())
            if (const rw::Component* c = scene.engine.world().component(t.receiver); c && c->gameObject().name() == name)
                return t.rect.center();
        return std::nullopt;
    }
    void frame() {
        scene.engine.system<rw::Screen2D>()->setInput(screenInput);
        scene.engine.frame(kFrame);
        screenInput = {};
        input.beginFrame();
    }
    /// A finger down on the point for `frames` frames, then up.
    void tap(rw::Vec2 at, int frames = 1) {
        for (int f = 0; f < frames; ++f) {
            screenInput.pointers.push_back({1, at, f == 0, false});
            frame();
        }
        screenInput.pointers.push_back({1, at, false, true});
        frame();
    }
    void key(const char* name) {
        input.setKey(name, true);
        frame();
        input.setKey(name, false);
        frame();
    }

    PlayScene& scene;
    rw::InputState input;
    rw::ScreenInput screenInput;
};

/// Level 6 in play with the unloading point's tipper offered, as in play; where the tipper was drawn.
std::optional<rw::Vec2> offerTipper(PlayScene& s, Hands& hands) {
    startPlaying(s);
    HudControls::show(s.engine.world(), "dumb", "test");
    HudControls::enable(s.engine.world(), "dumb", "test");
    hands.frame();
    return hands.spot("dumb");
}

TEST(HudBehindDialogs, NoButtonBesideAnOpenDialogActsByFingerOrKey) {
    struct Case {
        const char* dialog;
        const char* open;
        bool tipperDrawn;  ///< the dialog leaves the tipper button drawn beside it
    };
    const Case cases[] = {{"PauseDialog", "PauseBtnUp", true}, {"PermissionForAd", "WatchVideo", true},
                          {"GameOverDialog", "ShowGameOverDialog", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dialog);
        PlayScene s(Start{.level = 6, .screen = true});
        Hands hands(s);
        const auto tipper = offerTipper(s, hands);
        const auto pedal = hands.spot("Accelerator");
        const auto steer = hands.spot("SteerLeft");
        ASSERT_TRUE(tipper && pedal && steer);

        s.press(c.open);
        for (int f = 0; f < 45; ++f) hands.frame();  // the dialog has arrived
        ASSERT_NEAR(s.localX(c.dialog), 0, 0.01);
        EXPECT_EQ(s.rendered("dumb"), c.tipperDrawn);

        hands.tap(*tipper);
        EXPECT_FALSE(s.gm().dum) << "a finger tipped under the " << c.dialog;
        hands.key("T");
        EXPECT_FALSE(s.gm().dum) << "the key tipped under the " << c.dialog;
        bool held = false;
        for (int f = 0; f < 3; ++f) {
            hands.screenInput.pointers.push_back({1, *pedal, f == 0, false});
            hands.screenInput.pointers.push_back({2, *steer, f == 0, false});
            hands.frame();
            held = held || s.object("Accelerator").getComponent<rw::SpriteButton>()->held() ||
                   s.object("SteerLeft").getComponent<rw::SpriteButton>()->held();
        }
        EXPECT_FALSE(held) << "a pedal or the steering held under the " << c.dialog;
    }
}

// The same finger and key work once play is back: what stops them is the dialog, not the fixture.
TEST(HudBehindDialogs, TheTipperTakesThePressAgainOncePlayResumes) {
    PlayScene s(Start{.level = 6, .screen = true});
    Hands hands(s);
    const auto tipper = offerTipper(s, hands);
    ASSERT_TRUE(tipper);
    s.press("PauseBtnUp");
    for (int f = 0; f < 45; ++f) hands.frame();
    s.press("ResumeBtnUp");
    for (int f = 0; f < 45; ++f) hands.frame();  // the dialog has gone
    hands.tap(*tipper);
    EXPECT_TRUE(s.gm().dum);
    hands.key("T");
    EXPECT_FALSE(s.gm().dum);
}

}  // namespace
}  // namespace playtest

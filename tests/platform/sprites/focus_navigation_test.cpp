#include <gtest/gtest.h>

#include "platform/sprites/sprite.hpp"
#include "platform/sprites/sprite_button.hpp"
#include "platform/sprites/sprite_camera.hpp"
#include "screen_fixture.hpp"

namespace rw::test {
namespace {

// Three buttons in a row and one well under the middle one:   L  M  R
//                                                                 D
struct Pad : ScreenFixture {
    std::map<std::string, SpriteButton*> buttons;
    Pad() {
        object("Cam").addComponent<SpriteCamera>()->orthoSize = 3.6f;
        add("L", {-2, 0, 0});
        add("M", {0, 0, 0});
        add("R", {2, 0, 0});
        add("D", {0, -2.5f, 0});
        frame();
    }
    void add(const std::string& name, Vec3 at) {
        SpriteButton& b = boxButton(name, "level", at);
        b.onReleaseArg = int(buttons.size());
        buttons[name] = &b;
    }
    std::string focused() const {
        for (const auto& [name, b] : buttons)
            if (b->id() == screen->pointers().focused()) return name;
        return "-";
    }
    void move(int dx, int dy) {
        ScreenInput in;
        in.navigation.moveX = dx;
        in.navigation.moveY = dy;
        frame(in);
    }
};

TEST(FocusNavigation, ArrowsMoveBetweenButtonsAndSubmitPressesTheFocusedOne) {
    Pad pad;
    EXPECT_EQ(pad.focused(), "-");
    pad.move(1, 0);  // the first move only lands on the top-left button
    EXPECT_EQ(pad.focused(), "L");
    struct Step {
        int dx, dy;
        const char* expected;
    };
    for (const Step& s : {Step{1, 0, "M"}, Step{1, 0, "R"}, Step{1, 0, "R"}, Step{-1, 0, "M"}, Step{0, 1, "D"},
                          Step{0, 1, "D"}, Step{0, -1, "M"}, Step{-1, 0, "L"}}) {
        pad.move(s.dx, s.dy);
        EXPECT_EQ(pad.focused(), s.expected);
    }
    ScreenInput submit;
    submit.navigation.submit = true;
    pad.frame(submit);
    EXPECT_EQ(pad.recorder().calls, std::vector<std::string>{"level 0"});
    // The focus ring is drawn around the focused button, over everything.
    const auto ring = pad.quads(screen_layers::focus);
    ASSERT_EQ(ring.size(), 4u);
    EXPECT_LT(ring[0].min.x, 440 - 50);  // L is centred on (440, 360)
    EXPECT_GT(ring[1].max.y, 360 + 50);
    // A press hides the ring again.
    pad.frame(ScreenFixture::pointer({100, 100}, true, true));
    pad.frame();
    EXPECT_TRUE(pad.quads(screen_layers::focus).empty());
}

TEST(FocusNavigation, SkipsButtonsThatAreOffOrCovered) {
    Pad pad;
    pad.buttons["M"]->disable();
    auto* cover = pad.object("DialogBack", nullptr, {2, 0, 0}).addComponent<Sprite>();
    cover->collection = "test";
    cover->sprite = "box";
    cover->sortingOrder = 4;
    cover->blocksPointer = true;
    pad.frame();
    pad.move(1, 0);
    EXPECT_EQ(pad.focused(), "L");
    pad.move(1, 0);  // M is switched off and R lies under the dialog back
    EXPECT_EQ(pad.focused(), "L");
    pad.move(0, 1);
    EXPECT_EQ(pad.focused(), "D");
}

// The focus stays where it was when a dialog or a loading screen comes over its button; Return must not press
// through it, nor reach a button parked off the screen.
TEST(FocusNavigation, SubmitDoesNotPressAFocusedButtonThatIsCoveredOrOffTheScreen) {
    for (const bool covered : {true, false}) {
        SCOPED_TRACE(covered ? "covered" : "off the screen");
        Pad pad;
        pad.screen->pointers().setFocus(pad.buttons["R"]->id());
        if (covered) {
            auto* cover = pad.object("LoadingBack", nullptr, {2, 0, 0}).addComponent<Sprite>();
            cover->collection = "test";
            cover->sprite = "box";
            cover->sortingOrder = 4;
            cover->blocksPointer = true;
        } else {
            pad.buttons["R"]->gameObject().setLocalPosition({8, 0, 0});
        }
        pad.frame();
        ScreenInput submit;
        submit.navigation.submit = true;
        pad.frame(submit);
        EXPECT_TRUE(pad.recorder().calls.empty());
    }
}

}  // namespace
}  // namespace rw::test

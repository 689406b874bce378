/*
 * Drives buttons, toggles and sliders through simulated taps and pointer frames, and runs their
 * contract checks without a scene file. The trees hang under a canvas on a 1280 x 720 screen, so a
 * rectangle left at its default place is centred on pixel (640, 360), where many of the taps land.
 * Handlers point at a recorder object that logs calls as text, and the tests compare that whole
 * log, so an extra call fails as surely as a missing one.
 */
#include <gtest/gtest.h>

#include "platform/ui/ui_button.hpp"
#include "platform/ui/ui_slider.hpp"
#include "platform/ui/ui_toggle.hpp"
#include "ui_fixture.hpp"

namespace rw::test {
namespace {

// Calls the custom check registered for the component's own type directly, with no frame run
// first. Tests compare the full list of breaches, so an unexpected extra one fails too.
ContractReport check(const Component& c) {
    ContractReport r;
    c.type().contract.custom(c, r);
    return r;
}

TEST(UiButton, LevelButtonsPassTheirNumberAndHandlersSeeTheCurrentButton) {
    UiFixture f;
    GameObject& canvas = f.canvas().gameObject();
    UiRect& r = f.rect("3", canvas, {100, 100});
    f.image(r);
    auto* level = r.gameObject().addComponent<UiButton>();
    level->onClick = "level";
    level->onClickArg = 3;
    level->onClickTarget = f.recorder().gameObject().ref();

    // The handler is found by the string given to describe(), so onClick below must spell "pick"
    // the same way.
    struct Picker : Component {
        RW_COMPONENT(Picker)
        std::string name;
        // Asks for the current button from inside the handler, the only moment it is set; the test
        // expects null again once the taps are over.
        void pick() { name = UiButton::current(engine()) ? UiButton::current(engine())->gameObject().name() : "none"; }
        static void describe(TypeBuilder<Picker>& t) { t.method("pick", &Picker::pick); }
    };
    auto* picker = f.object("MenuController").addComponent<Picker>();
    // 300 to the right of centre it covers x 890..990, clear of the first button's 590..690, so
    // each tap hits one button only.
    UiRect& r2 = f.rect("5", canvas, {100, 100}, {300, 0});
    f.image(r2);
    auto* vehicle = r2.gameObject().addComponent<UiButton>();
    vehicle->onClick = "pick";
    vehicle->onClickTarget = picker->gameObject().ref();

    f.tap({640, 360});
    f.tap({940, 360});
    EXPECT_EQ(f.recorder().calls, std::vector<std::string>{"level 3"});
    EXPECT_EQ(picker->name, "5");
    EXPECT_EQ(UiButton::current(f.engine), nullptr);
}

TEST(UiToggle, ClickFlipsShowsAndReports) {
    UiFixture f;
    UiRect& r = f.rect("MusicToggle", f.canvas().gameObject(), {120, 64});
    UiImage& img = f.image(r, "ui/off");
    UiRect& mark = f.rect("Checkmark", r.gameObject(), {40, 40});
    f.image(mark);
    auto* toggle = r.gameObject().addComponent<UiToggle>();
    toggle->onSprite = "ui/on";
    toggle->offSprite = "ui/off";
    toggle->checkmark = mark.gameObject().ref();
    toggle->onValueChanged = "a";
    toggle->onValueChangedTarget = f.recorder().gameObject().ref();
    // Woken off: the checkmark is hidden at once.
    mark.gameObject().setActive(true);
    // Goes on and then off because a call that changes nothing is ignored: off alone would leave
    // the checkmark as it was just forced, active.
    toggle->setIsOn(true, false);
    toggle->setIsOn(false, false);
    EXPECT_FALSE(mark.gameObject().activeSelf());

    f.tap({640, 360});
    EXPECT_TRUE(toggle->isOn);
    EXPECT_TRUE(mark.gameObject().activeSelf());
    EXPECT_EQ(img.sprite, "ui/on");
    // The checkmark now shows at the tap point, so the toggle has to flip with a child image lying
    // over it.
    f.tap({640, 360});
    EXPECT_FALSE(toggle->isOn);
    EXPECT_EQ(img.sprite, "ui/off");
    EXPECT_EQ(f.recorder().calls, (std::vector<std::string>{"a", "a"}));

    // Showing a stored setting: silent when asked, and nothing at all when unchanged.
    toggle->setIsOn(true, false);
    toggle->setIsOn(true);
    EXPECT_EQ(f.recorder().calls.size(), 2u);
    toggle->interactable = false;
    f.tap({640, 360});
    EXPECT_TRUE(toggle->isOn);
}

struct SliderScene : UiFixture {
    UiSlider* slider = nullptr;
    UiRect* fill = nullptr;
    UiRect* handle = nullptr;
    SliderScene(float lo, float hi, bool whole) {
        UiRect& r = rect("SoundsSlider", canvas().gameObject(), {200, 20});  // pixels 540..740
        image(r, "ui/panel");
        // Both anchors start on the left edge, giving no width and full height; the slider widens
        // the fill by moving anchorMax.x, which the tests read back.
        fill = &rect("Fill", r.gameObject(), {0, 0}, {0, 0}, {0, 0}, {0, 1});
        image(*fill, "ui/panel");
        handle = &rect("Handle", r.gameObject(), {30, 30}, {0, 0}, {0, 0.5f}, {0, 0.5f});
        image(*handle, "ui/button");
        auto* s = r.gameObject().addComponent<UiSlider>();
        s->minValue = lo;
        s->maxValue = hi;
        s->value = lo;
        s->wholeNumbers = whole;
        s->fillRect = fill->gameObject().ref();
        s->handleRect = handle->gameObject().ref();
        s->onValueChanged = "volume";
        s->onValueChangedTarget = recorder().gameObject().ref();
        slider = s;
        frame();
    }
};

TEST(UiSlider, DraggingSetsTheValueAndCallsTheFloatHandler) {
    SliderScene s(0, 1, false);
    // The press alone sets the value: (590 - 540) / 200 = 0.25.
    s.frame(ScreenFixture::pointer({590, 360}, true, false));
    EXPECT_FLOAT_EQ(s.slider->value, 0.25f);
    // 800 would be (800 - 540) / 200 = 1.3 of the track.
    s.frame(ScreenFixture::pointer({800, 362}, false, false));  // past the end clamps
    EXPECT_FLOAT_EQ(s.slider->value, 1);
    // Letting go leaves the value at 1, so no third call is logged.
    s.frame(ScreenFixture::pointer({800, 362}, false, true));
    EXPECT_EQ(s.recorder().calls, (std::vector<std::string>{"volume 0.25", "volume 1.00"}));
    // Fill and handle follow the value.
    s.frame();
    EXPECT_FLOAT_EQ(s.fill->anchorMax.x, 1);
    EXPECT_NEAR(s.handle->screenRect().center().x, 740, 0.01f);

    // Left and right move it while focused, a tenth of the range a step.
    s.screen->pointers().setFocus(s.slider->id());
    ScreenInput left;
    left.navigation.moveX = -1;
    s.frame(left);
    EXPECT_FLOAT_EQ(s.slider->value, 0.9f);
}

TEST(UiSlider, WholeNumbersAndReversedRanges) {
    SliderScene whole(0, 10, true);
    // Pressed and released in one frame: (597 - 540) / 200 of a range of 10 gives 2.85.
    whole.frame(ScreenFixture::pointer({597, 360}, true, true));
    EXPECT_FLOAT_EQ(whole.slider->value, 3);  // 2.85 rounds to 3

    // The scene starts the value at `lo`, here 5. A reversed range is reported by the check, while
    // setValue and a press both leave that 5 alone.
    SliderScene reversed(5, 1, false);
    EXPECT_EQ(check(*reversed.slider).breaches(), std::vector<std::string>{"minValue (5) is above maxValue (1)"});
    reversed.slider->setValue(3);
    EXPECT_FLOAT_EQ(reversed.slider->value, 5);  // pinned, never outside what the scene wrote
    reversed.frame(ScreenFixture::pointer({700, 360}, true, true));
    EXPECT_FLOAT_EQ(reversed.slider->value, 5);
}

TEST(UiWidgets, SceneCheckNamesBadHandlersAndSprites) {
    UiFixture f;
    GameObject& canvas = f.canvas().gameObject();
    GameObject& target = f.recorder().gameObject();
    auto* button = f.rect("Play", canvas, {10, 10}).gameObject().addComponent<UiButton>();
    button->onClick = "PlayBtn";
    button->onClickTarget = target.ref();
    auto* toggle = f.rect("T", canvas, {10, 10}).gameObject().addComponent<UiToggle>();
    // The three bad sprites fail differently: here the collection exists but the name does not,
    // next the collection is unknown, and last there is no collection part at all.
    toggle->onSprite = "ui/nope";
    auto* image = &f.image(f.rect("I", canvas, {10, 10}), "uii/panel");
    auto* badPath = &f.image(f.rect("J", canvas, {10, 10}), "panel");
    EXPECT_EQ(check(*button).breaches(), std::vector<std::string>{"onClick: no component on 'Recorder' has a method 'PlayBtn'"});
    EXPECT_EQ(check(*toggle).breaches(), std::vector<std::string>{"onSprite: unknown sprite 'nope' in collection 'ui'"});
    EXPECT_EQ(check(*image).breaches(), std::vector<std::string>{"sprite: unknown sprite collection 'uii'"});
    EXPECT_EQ(check(*badPath).breaches(), std::vector<std::string>{"sprite: sprite 'panel' is not written as collection/name"});
    // At run time a bad sprite is refused and the image keeps what it had.
    EXPECT_FALSE(image->setSprite("ui/nope"));
    EXPECT_EQ(image->sprite, "uii/panel");
    f.frame();  // and drawing with it does not fall over
}

}  // namespace
}  // namespace rw::test

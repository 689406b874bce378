/*
 * Checks which object a press at a screen pixel reaches when canvases, images, texts and sprite
 * buttons overlap, and which click handler runs as a result. The tests start from the same two
 * stacked buttons, rearrange the scene, then feed pointer input through the fixture's frames.
 * Handlers are named by string and aimed at the fixture's recorder, whose list of calls is
 * compared with the expected names. The later tests watch the press report and the split between
 * press frame and release frame.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/sprites/sprite.hpp"
#include "platform/sprites/sprite_button.hpp"
#include "platform/sprites/sprite_camera.hpp"
#include "platform/ui/ui_button.hpp"
#include "platform/ui/ui_camera.hpp"
#include "platform/ui/ui_raw_image.hpp"
#include "platform/ui/ui_text.hpp"
#include "ui_fixture.hpp"

namespace rw::test {
namespace {

// Two buttons on the same centred 200 x 100 rectangle of one canvas: A, then B drawn over it.
struct Menu : UiFixture {
    // Members initialise in this order, and it matters: the canvas must exist before its buttons,
    // and B must be created after A to be the later sibling that lies on top.
    UiCanvas& main = canvas("Canvas");
    UiButton* a = &button("A", "a", main.gameObject());
    UiButton* b = &button("B", "b", main.gameObject());

    // Puts an image and a button on one object: the image is what a press hits, the button is what
    // reacts. The handler string is the name of a method on the recorder, so "a" shows up as "a"
    // in its calls.
    UiButton& button(const std::string& name, const std::string& handler, GameObject& parent) {
        UiRect& r = rect(name, parent, {200, 100});
        image(r);
        auto* btn = r.gameObject().addComponent<UiButton>();
        btn->onClick = handler;
        btn->onClickTarget = recorder().gameObject().ref();
        return *btn;
    }
    // A sprite HUD button under the same spot, through a sprite camera of 100 pixels per unit.
    SpriteButton& hudButton() {
        // The size is half the view height: 2 x 3.6 = 7.2 units over 720 pixels gives 100 pixels
        // per unit.
        object("HudCamera").addComponent<SpriteCamera>()->orthoSize = 3.6f;
        return boxButton("PauseBtn", "release");
    }
};

TEST(UiHits, TopmostImageDecidesAndItsButtonReacts) {
    // The middle of a 1280 x 720 screen. Both buttons cover pixels 540..740 by 310..410, so they
    // both lie under it.
    const Vec2 centre(640, 360);
    // The expected list holds handler names in call order; an empty list means that the press was
    // swallowed or hit nothing.
    struct Case {
        const char* name;
        std::function<void(Menu&)> arrange;
        Vec2 at;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"later sibling is on top", [](Menu&) {}, centre, {"b"}},
        {"interactable off swallows the press", [](Menu& m) { m.b->interactable = false; }, centre, {}},
        {"a switched-off button component leaves its image blocking",
         [](Menu& m) { m.b->setEnabled(false); }, centre, {}},
        {"hidden image lets the press through",
         [](Menu& m) { m.b->gameObject().getComponent<UiImage>()->setEnabled(false); }, centre, {"a"}},
        {"image that is no raycast target lets it through",
         [](Menu& m) { m.b->gameObject().getComponent<UiImage>()->raycastTarget = false; }, centre, {"a"}},
        {"inactive parent takes its buttons away",
         [](Menu& m) {
             // The group is stretched over the whole canvas, so B still belongs at the centre and
             // it is the inactive parent, not a change of place, that lets A be hit.
             UiRect& group = m.rect("Group", m.main.gameObject(), {0, 0}, {0, 0}, {0, 0}, {1, 1});
             m.b->gameObject().setParent(&group.gameObject(), false);
             group.gameObject().setActive(false);
         },
         centre, {"a"}},
        {"a canvas of higher sort order lies on top",
         [](Menu& m) { m.button("C", "press", m.canvas("Dialog", 5).gameObject()); }, centre, {"press"}},
        {"a canvas of lower sort order lies below",
         [](Menu& m) { m.button("C", "press", m.canvas("Back", -5).gameObject()); }, centre, {"b"}},
        {"a canvas whose camera is off is gone",
         [](Menu& m) {
             // Both buttons sit on this canvas, so the press does not fall through to A either.
             GameObject& cam = m.object("CanvasCamera");
             cam.addComponent<UiCamera>()->setEnabled(false);
             m.main.camera = cam.ref();
         },
         centre, {}},
        {"a switched-off canvas is gone", [](Menu& m) { m.main.setEnabled(false); }, centre, {}},
        {"a text that takes presses blocks what is below",
         [](Menu& m) {
             // Added last, the caption lies over both buttons, and neither it nor its parent
             // carries a button, so the press ends there.
             UiRect& r = m.rect("Caption", m.main.gameObject(), {300, 60});
             auto* t = r.gameObject().addComponent<UiText>();
             t->text = "Level complete";
             t->raycastTarget = true;
         },
         centre, {}},
        {"an image inside the button belongs to the button",
         [](Menu& m) {
             // The icon is hit first, being a child drawn over B, but the click goes to the button
             // above it in the hierarchy.
             UiRect& r = m.rect("Icon", m.b->gameObject(), {100, 40});
             m.image(r);
         },
         centre, {"b"}},
        {"a caption that takes presses inside the button belongs to the button",
         [](Menu& m) {
             UiRect& r = m.rect("Label", m.b->gameObject(), {100, 40});
             auto* t = r.gameObject().addComponent<UiText>();
             t->text = "Next";
             t->raycastTarget = true;
         },
         centre, {"b"}},
        {"UI over the sprite HUD wins", [](Menu& m) { m.hudButton(); }, centre, {"b"}},
        {"a plain UI panel over the sprite HUD blocks it",
         [](Menu& m) {
             m.hudButton();
             // With both buttons inactive the panel is the only UI left at the centre, so an empty
             // result shows that an image without a button still keeps the press from the sprite
             // button.
             m.a->gameObject().setActive(false);
             m.b->gameObject().setActive(false);
             m.image(m.rect("Panel", m.main.gameObject(), {400, 300}));
         },
         centre, {}},
        {"UI camera off: the sprite HUD gets the press",
         [](Menu& m) {
             // The counterpart of the case where the UI wins: the same sprite button gets the
             // press once the canvas no longer takes part.
             m.hudButton();
             GameObject& cam = m.object("CanvasCamera");
             cam.addComponent<UiCamera>()->setEnabled(false);
             m.main.camera = cam.ref();
         },
         centre, {"release"}},
        {"a press on nothing does nothing", [](Menu&) {}, {50, 50}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new scene for each case, so neither the changes nor the recorded calls carry over.
        Menu m;
        c.arrange(m);
        m.tap(c.at);
        EXPECT_EQ(m.recorder().calls, c.expected);
    }
}

TEST(UiHits, EveryPressReportsTheObjectUnderIt) {
    Menu m;
    UiRect& icon = m.rect("adIcon", m.main.gameObject(), {64, 64}, {-400, 0});
    // There is no button on this object, so the press is reported although no handler runs. Its
    // centre is at 640 - 400 = 240 pixels across.
    icon.gameObject().addComponent<UiRawImage>();
    std::vector<std::string> pressed;
    // The callback receives a reference, which the world resolves to the object. The last tap, at
    // 20,20, has nothing under it and must add no name.
    m.screen->pointers().onPress = [&](ObjectRef o) { pressed.push_back(m.engine.world().get(o)->name()); };
    m.tap({240, 360});
    m.tap({640, 360});
    m.tap({20, 20});
    EXPECT_EQ(pressed, (std::vector<std::string>{"adIcon", "B"}));
    EXPECT_EQ(m.recorder().calls, std::vector<std::string>{"b"});
}

// The two flags of the pointer helper are press and release, so each click here is spread over two
// frames.
TEST(UiHits, ClickNeedsPressAndReleaseOnTheSameButton) {
    Menu m;
    m.a->gameObject().setLocalPosition({-300, 0, 0});  // A now at pixels 240..440
    m.frame();
    m.frame(ScreenFixture::pointer({640, 360}, true, false));
    EXPECT_TRUE(m.b->pressed());
    // A sees a release without a press and B a press without a release, so neither handler may
    // run, yet B must drop its pressed state.
    m.frame(ScreenFixture::pointer({340, 360}, false, true));  // lifted over A
    EXPECT_TRUE(m.recorder().calls.empty());
    EXPECT_FALSE(m.b->pressed());
    m.frame(ScreenFixture::pointer({640, 360}, true, false));
    // The pointer has moved 60 pixels across and 20 down but is still inside B's 540..740 by
    // 310..410, so this counts as a click.
    m.frame(ScreenFixture::pointer({700, 380}, false, true));
    EXPECT_EQ(m.recorder().calls, std::vector<std::string>{"b"});
}

}  // namespace
}  // namespace rw::test

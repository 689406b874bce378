/*
 * Lays out small UI trees without a renderer and checks the quads and texts they put into a screen
 * layer's draw list. UiFixture supplies the canvas and rectangles, a frame call does layout and
 * drawing, and the results are read back afterwards. The screen is 1280 x 720 with its centre at
 * (640, 360); a rectangle's y offset points up while pixel y runs down.
 */
#include <gtest/gtest.h>

#include "platform/ui/ui_button.hpp"
#include "platform/ui/ui_raw_image.hpp"
#include "platform/ui/ui_text.hpp"
#include "ui_fixture.hpp"

// Draw-list checks stand in for screenshots until the renderer draws these layers.
namespace rw::test {
namespace {

TEST(UiDrawing, PanelWithButtonAndCaptionInTreeOrder) {
    UiFixture f;
    UiCanvas& canvas = f.canvas("Canvas", 3);
    UiRect& panel = f.rect("Panel", canvas.gameObject(), {300, 200});
    f.image(panel, "ui/panel");
    UiRect& btn = f.rect("Ok", panel.gameObject(), {80, 40}, {0, -60});
    f.image(btn, "ui/button");
    btn.gameObject().addComponent<UiButton>();
    UiRect& caption = f.rect("Caption", panel.gameObject(), {300, 50}, {0, 60});
    auto* text = caption.gameObject().addComponent<UiText>();
    text->text = "Paused";
    text->fontSize = 40;
    f.frame();

    const DrawList2D* layer = f.layer(screen_layers::ui + 3);
    // The assertions here stop the test, because the lines below dereference the layer and index
    // its items.
    ASSERT_NE(layer, nullptr);
    ASSERT_EQ(layer->items.size(), 9u + 1u + 1u);  // the panel nine-sliced, the button, then the caption
    for (size_t i = 0; i < 10; ++i) EXPECT_EQ(layer->items[i].kind, DrawItem2D::Kind::Quad);
    // The 300 x 200 panel is centred at (640, 360), so its top left is (640 - 150, 360 - 100) =
    // (490, 260).
    EXPECT_EQ(layer->items[0].quad.min, Vec2(490, 260));   // panel corner, 10 units
    EXPECT_EQ(layer->items[0].quad.max, Vec2(500, 270));
    EXPECT_EQ(layer->items[9].quad.min, Vec2(600, 400));   // the button, 60 units below the centre
    EXPECT_EQ(layer->items[9].quad.max, Vec2(680, 440));
    const Text2D& t = layer->items[10].text;
    EXPECT_EQ(t.utf8, "Paused");
    EXPECT_EQ(t.align, TextAlign::Center);
    EXPECT_FLOAT_EQ(t.pixelSize, 40);
    // The anchor is the top of the line, not its middle: the caption's offset of 60 up gives y
    // 300, less half of the 40 pixel font.
    EXPECT_EQ(t.anchor, Vec2(640, 300 - 20));  // centred on the caption (y 300), top half a line up
}

TEST(UiDrawing, TextAlignmentAndLines) {
    struct Case {
        UiText::Alignment alignment;
        TextAlign align;
        Vec2 firstAnchor;
    };
    // A 400 x 200 rectangle at pixels (440, 260)-(840, 460); two lines of 20 with spacing 1.5: 50 high.
    const std::vector<Case> cases = {
        {UiText::Alignment::UpperLeft, TextAlign::Left, {440, 260}},
        {UiText::Alignment::MiddleCenter, TextAlign::Center, {640, 335}},
        {UiText::Alignment::LowerRight, TextAlign::Right, {840, 410}},
        {UiText::Alignment::MiddleLeft, TextAlign::Left, {440, 335}},
    };
    // With a text block 50 high, the middle starts at 360 - 25 = 335 and the lower edge at 460 -
    // 50 = 410. The second line follows 20 * 1.5 = 30 pixels further down.
    for (const auto& c : cases) {
        UiFixture f;
        UiRect& r = f.rect("T", f.canvas().gameObject(), {400, 200});
        auto* text = r.gameObject().addComponent<UiText>();
        text->text = "Time left\n1:5:7";
        text->fontSize = 20;
        text->lineSpacing = 1.5f;
        text->alignment = c.alignment;
        f.frame();
        const auto texts = f.texts(screen_layers::ui);
        ASSERT_EQ(texts.size(), 2u);
        EXPECT_EQ(texts[0].utf8, "Time left");
        EXPECT_EQ(texts[1].utf8, "1:5:7");
        EXPECT_EQ(texts[0].align, c.align);
        EXPECT_EQ(texts[0].anchor, c.firstAnchor);
        EXPECT_EQ(texts[1].anchor, c.firstAnchor + Vec2(0, 30));
    }
}

TEST(UiDrawing, ButtonStateTintsItsImage) {
    UiFixture f;
    UiRect& r = f.rect("Next", f.canvas().gameObject(), {100, 100});
    UiImage& img = f.image(r);
    img.color = {1, 0.5f, 1, 1};
    auto* btn = r.gameObject().addComponent<UiButton>();
    btn->pressedColor = {0.5f, 0.5f, 0.5f, 1};
    btn->disabledColor = {1, 1, 1, 0.5f};
    // Reads the draw list anew at each call, so a frame has to run after a change before its
    // colour shows.
    auto colour = [&] { return f.quads(screen_layers::ui).at(0).color; };
    f.frame();
    EXPECT_EQ(colour(), (Color{1, 0.5f, 1, 1}));
    f.frame(ScreenFixture::pointer({640, 360}, true, false));
    EXPECT_EQ(colour(), (Color{0.5f, 0.25f, 0.5f, 1}));
    // Ends the press first, so that the last check sees the disabled colour alone.
    f.frame(ScreenFixture::pointer({640, 360}, false, true));
    btn->interactable = false;
    f.frame();
    EXPECT_EQ(colour(), (Color{1, 0.5f, 1, 0.5f}));
}

TEST(UiDrawing, RawImageShowsItsPictureAndPreserveAspectFits) {
    UiFixture f;
    GameObject& canvas = f.canvas().gameObject();
    auto picture = std::make_shared<Image2D>();
    picture->id = 77;
    UiRect& icon = f.rect("adIcon", canvas, {64, 64});
    auto* raw = icon.gameObject().addComponent<UiRawImage>();
    raw->texture = picture;
    UiRect& logo = f.rect("Logo", canvas, {200, 100}, {0, 200});
    f.image(logo, "test/box").preserveAspect = true;  // a square picture in a wide box
    f.frame();
    const auto q = f.quads(screen_layers::ui);
    ASSERT_EQ(q.size(), 2u);
    EXPECT_EQ(q[0].image, picture.get());
    EXPECT_EQ(q[1].max - q[1].min, Vec2(100, 100));
    // The box is centred at y 360 - 200 = 160. A square fitted to its height of 100 is 100 wide,
    // so it starts at x 640 - 50 = 590 and y 160 - 50 = 110.
    EXPECT_EQ(q[1].min, Vec2(590, 110));
}

}  // namespace
}  // namespace rw::test

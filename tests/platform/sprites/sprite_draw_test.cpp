/*
 * Checks the quads and texts that sprites, buttons and labels put on the overlay's sprite layer.
 * World2D sets up a camera and makes sprites from the "test" collection; a test changes the
 * objects, runs frame(), then reads the layer back. Results belong to the latest frame, so quads
 * must be fetched again after a change. Pictures are recognised by their place in the atlas, which
 * uvOf() looks up.
 */
#include <gtest/gtest.h>

#include "platform/sprites/sprite.hpp"
#include "platform/sprites/sprite_button.hpp"
#include "platform/sprites/sprite_camera.hpp"
#include "platform/sprites/sprite_label.hpp"
#include "screen_fixture.hpp"

// Draw-list checks stand in for screenshots until the renderer draws these layers: which quads and texts
// reach the overlay, where, and in which order.
namespace rw::test {
namespace {

struct World2D : ScreenFixture {
    // The defaults give 100 pixels per unit: the camera shows 2 x 3.6 units over 720 pixels of
    // height.
    explicit World2D(Vec2 size = {1280, 720}, float orthoSize = 3.6f) : ScreenFixture(size) {
        object("Cam").addComponent<SpriteCamera>()->orthoSize = orthoSize;
    }
    Sprite& sprite(const std::string& name, const std::string& picture, Vec3 at, int order = 0) {
        auto* s = object(name, nullptr, at).addComponent<Sprite>();
        s->collection = "test";
        s->sprite = picture;
        s->sortingOrder = order;
        return *s;
    }
    // A frame's corner in the atlas stands for the picture when quads are compared. It is looked
    // up at the library's present raster scale, because the frame depends on that scale.
    Vec2 uvOf(const std::string& picture) {
        return library.collection("test")->frame(library.collection("test")->find(picture), library.rasterScale()).uvMin;
    }
};

// "Back" and "Front" share order 0, so depth decides and the farther z = 5 is drawn first. "Top"
// is the farthest of them all at z = 9, yet its order 3 puts it last, after "Middle" with order 1.
TEST(SpriteDrawing, OrderIsSortingOrderThenDepthThenHierarchy) {
    World2D w;
    w.sprite("Back", "1", {0, 0, 5}, 0);
    w.sprite("Front", "2", {0, 0, 0}, 0);
    w.sprite("Top", "3", {0, 0, 9}, 3);
    w.sprite("Middle", "box", {0, 0, 0}, 1);
    w.frame();
    const auto q = w.quads(screen_layers::sprites);
    ASSERT_EQ(q.size(), 4u);
    EXPECT_EQ(q[0].uvMin, w.uvOf("1"));
    EXPECT_EQ(q[1].uvMin, w.uvOf("2"));
    EXPECT_EQ(q[2].uvMin, w.uvOf("box"));
    EXPECT_EQ(q[3].uvMin, w.uvOf("3"));
}

// The painter keeps what it found in the tree until the tree changes: every kind of change between two
// frames must show in the next frame's drawing, and settings changed without touching the tree too.
TEST(SpriteDrawing, EachFrameDrawsTheTreeAsItIsThen) {
    World2D w;
    GameObject& group = w.object("Group");
    w.sprite("A", "1", {0, 0, 0}).gameObject().setParent(&group);
    GameObject& b = w.object("B", &group);
    GameObject& other = w.object("Other");
    // Runs one frame and returns the pictures in drawing order, so each check below sees exactly
    // one frame after its change.
    auto uvs = [&] {
        w.frame();
        std::vector<Vec2> out;
        for (const Quad2D& q : w.quads(screen_layers::sprites)) out.push_back(q.uvMin);
        return out;
    };
    using V = std::vector<Vec2>;
    ASSERT_EQ(uvs(), V{w.uvOf("1")});
    Sprite* s = b.addComponent<Sprite>();
    s->collection = "test";
    s->sprite = "2";
    EXPECT_EQ(uvs(), (V{w.uvOf("1"), w.uvOf("2")})) << "a component added";
    // Order -1 goes below A's 0, so B is drawn first although it comes later in the hierarchy.
    s->sortingOrder = -1;
    EXPECT_EQ(uvs(), (V{w.uvOf("2"), w.uvOf("1")})) << "a setting changed";
    s->sprite = "3";
    EXPECT_EQ(uvs(), (V{w.uvOf("3"), w.uvOf("1")})) << "another picture";
    // A and B are both children of Group here, so nothing is left to draw.
    group.setActive(false);
    EXPECT_EQ(uvs(), V{}) << "a parent switched off";
    group.setActive(true);
    // Group is active again, so A returns; B moves under an object that is itself switched off and
    // must disappear with it.
    other.setActive(false);
    b.setParent(&other);
    EXPECT_EQ(uvs(), V{w.uvOf("1")}) << "moved under a switched-off object";
    // At the root B would be drawn again, so its absence is due to the destroyed component alone.
    // `s` must not be used from here on.
    b.setParent(nullptr);
    w.engine.world().destroy(*s);
    EXPECT_EQ(uvs(), V{w.uvOf("1")}) << "a component destroyed";
    w.sprite("C", "box", {0, 0, 0});
    // Destroying Group takes its child A along, which leaves C as the one sprite to draw.
    w.engine.world().destroy(group);
    EXPECT_EQ(uvs(), V{w.uvOf("box")}) << "an object made and one destroyed";
    // Sprites keep the picture they found by name; a collection replaced under that name numbers it otherwise.
    w.library.add(picture("test", {{"wide", {200, 100}}, {"box", {100, 100}}}));
    EXPECT_EQ(uvs(), V{w.uvOf("box")}) << "the collection replaced";
    // "box" is listed second in the replacement, so its number is 1. A number remembered from the
    // old collection cannot be relied on, and the sprite has to look its name up again.
    EXPECT_EQ(w.library.collection("test")->find("box"), 1) << "the replacement moved the picture";
}

TEST(SpriteDrawing, CameraMapsTheWorldOntoTheScreenAtAnySize) {
    struct Case {
        // Pixels per unit are the screen height over twice orthoSize: 1080 / 7.2 = 150 turns
        // "wide" into 300 x 150 pixels, while 720 / 3.6 = 200 turns it into 400 x 200.
        Vec2 screen;
        float orthoSize;
        // World y runs up and screen y down. An object at (2, -1) lands on pixel (840, 460), 200
        // right of the middle and 100 below it. Moving camera and object together changes nothing
        // on the screen.
        Vec3 camera, at, scale;
        // The point of the picture that sits on the object, (0, 0) being bottom left and (1, 1)
        // top right. In the fourth row (0, 0) makes the 100 x 200 pixel picture extend right and
        // up from (840, 460).
        Vec2 pivot;
        Rect2D expected;
    };
    // "wide" is 200 x 100 points at 100 points per unit: 2 x 1 units.
    const std::vector<Case> cases = {
        {{1280, 720}, 3.6f, {0, 0, 0}, {0, 0, 0}, {1, 1, 1}, {0.5f, 0.5f}, {{540, 310}, {740, 410}}},
        {{1920, 1080}, 3.6f, {0, 0, 0}, {0, 0, 0}, {1, 1, 1}, {0.5f, 0.5f}, {{810, 465}, {1110, 615}}},
        {{1280, 720}, 3.6f, {1, 1, 0}, {1, 1, 0}, {1, 1, 1}, {0.5f, 0.5f}, {{540, 310}, {740, 410}}},
        {{1280, 720}, 3.6f, {0, 0, 0}, {2, -1, 0}, {0.5f, 2, 1}, {0, 0}, {{840, 260}, {940, 460}}},
        {{1280, 720}, 1.8f, {0, 0, 0}, {0, 0, 0}, {1, 1, 1}, {1, 1}, {{240, 360}, {640, 560}}},
    };
    for (const auto& c : cases) {
        World2D w(c.screen, c.orthoSize);
        w.engine.world().find("Cam")->setLocalPosition(c.camera);
        Sprite& s = w.sprite("S", "wide", c.at);
        s.gameObject().setLocalScale(c.scale);
        s.pivot = c.pivot;
        w.frame();
        const auto q = w.quads(screen_layers::sprites);
        ASSERT_EQ(q.size(), 1u);
        EXPECT_NEAR(q[0].min.x, c.expected.min.x, 0.01f);
        EXPECT_NEAR(q[0].min.y, c.expected.min.y, 0.01f);
        EXPECT_NEAR(q[0].max.x, c.expected.max.x, 0.01f);
        EXPECT_NEAR(q[0].max.y, c.expected.max.y, 0.01f);
    }
}

// The three sprites share one place and picture, so the single quad left must be the mirrored one.
// Mirroring is carried by swapped texture coordinates, not by a rectangle with its corners
// exchanged.
TEST(SpriteDrawing, HiddenAndInactiveSpritesAreNotDrawnAndNegativeScaleFlips) {
    World2D w;
    w.sprite("Hidden", "box", {0, 0, 0}).hide();
    Sprite& off = w.sprite("Off", "box", {0, 0, 0});
    off.gameObject().setActive(false);
    Sprite& flipped = w.sprite("Flipped", "box", {0, 0, 0});
    flipped.gameObject().setLocalScale({-1, 1, 1});
    w.frame();
    const auto q = w.quads(screen_layers::sprites);
    ASSERT_EQ(q.size(), 1u);
    EXPECT_GT(q[0].uvMin.x, q[0].uvMax.x);  // texture runs right to left
    EXPECT_LT(q[0].min.x, q[0].max.x);      // the rectangle itself stays well formed
}

TEST(SpriteDrawing, NineSlicePanelKeepsItsCorners) {
    World2D w;
    Sprite& panel = w.sprite("Panel", "panel", {0, 0, 0});
    panel.size = {3, 2};  // 300 x 200 pixels; corners stay 20 points = 20 pixels
    w.frame();
    const auto q = w.quads(screen_layers::sprites);
    ASSERT_EQ(q.size(), 9u);
    // The nine quads run row by row from the top left: 0 is the top left corner, 4 the middle, 8
    // the bottom right. The 300 x 200 panel spans 490 to 790 and 260 to 460.
    EXPECT_EQ(q[0].min, Vec2(490, 260));
    EXPECT_EQ(q[0].max, Vec2(510, 280));
    EXPECT_EQ(q[8].min, Vec2(770, 440));
    EXPECT_EQ(q[8].max, Vec2(790, 460));
    EXPECT_EQ(q[4].min, Vec2(510, 280));  // the stretched middle
    EXPECT_EQ(q[4].max, Vec2(770, 440));

    // Scaled down (a dialog growing in), the whole panel shrinks, corners included.
    panel.gameObject().setLocalScale({0.5f, 0.5f, 1});
    w.frame();
    const auto small = w.quads(screen_layers::sprites);
    ASSERT_EQ(small.size(), 9u);
    // Half of 300 x 200 is 150 x 100 around (640, 360), which starts at (565, 310); the 20 pixel
    // corner becomes 10.
    EXPECT_EQ(small[0].min, Vec2(565, 310));
    EXPECT_EQ(small[0].max, Vec2(575, 320));
}

TEST(SpriteDrawing, HeldButtonShrinksOrSwapsItsPicture) {
    World2D w;
    Sprite& s = w.sprite("Btn", "box", {0, 0, 0});
    auto* btn = s.gameObject().addComponent<SpriteButton>();
    w.frame();
    // With no pressedSprite set, holding shows as a shrink to 92 of the 100 pixels.
    w.frame(ScreenFixture::pointer({640, 360}, true, false));
    auto q = w.quads(screen_layers::sprites);
    ASSERT_EQ(q.size(), 1u);
    EXPECT_NEAR(q[0].max.x - q[0].min.x, 92, 0.01f);
    // Set in mid-press on purpose: the next frame must already draw the new picture for the button
    // that is still held.
    btn->pressedSprite = "1";
    w.frame(ScreenFixture::pointer({640, 360}, false, false));
    q = w.quads(screen_layers::sprites);
    EXPECT_EQ(q[0].uvMin, w.uvOf("1"));
    // The frame that reports the lift already draws the button at rest, with its own picture at
    // full size.
    w.frame(ScreenFixture::pointer({640, 360}, false, true));
    q = w.quads(screen_layers::sprites);
    EXPECT_EQ(q[0].uvMin, w.uvOf("box"));
    EXPECT_NEAR(q[0].max.x - q[0].min.x, 100, 0.01f);
}

TEST(SpriteDrawing, LabelsAreTextAtTheirObjectInSortingOrder) {
    World2D w;
    w.sprite("Panel", "box", {0, 0, 0}, 1);
    auto* label = w.object("Title", nullptr, {1, 1, 0}).addComponent<SpriteLabel>();
    label->text = "Paused";
    label->size = 0.5f;
    // One above the panel's order, so the text must follow the quad in the list they share.
    label->sortingOrder = 2;
    w.frame();
    const DrawList2D* l = w.layer(screen_layers::sprites);
    // The layer comes back as a pointer, so the test has to stop here on null before reading its
    // items.
    ASSERT_NE(l, nullptr);
    ASSERT_EQ(l->items.size(), 2u);
    EXPECT_EQ(l->items[0].kind, DrawItem2D::Kind::Quad);
    ASSERT_EQ(l->items[1].kind, DrawItem2D::Kind::Text);
    const Text2D& t = l->items[1].text;
    EXPECT_EQ(t.utf8, "Paused");
    EXPECT_FLOAT_EQ(t.pixelSize, 50);
    EXPECT_EQ(t.anchor, Vec2(740, 235));  // centred on (740, 260): the top is half a line up
    EXPECT_EQ(t.align, TextAlign::Center);
}

}  // namespace
}  // namespace rw::test

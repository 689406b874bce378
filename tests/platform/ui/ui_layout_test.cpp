/*
 * Checks how anchors, pivots, sizes, positions and parent scales turn into pixel rectangles, and
 * how a canvas derives its scale from the screen size. Layout cases build one rectangle under a
 * canvas, run a frame and compare the result in pixels, where y grows downwards while the layout's
 * own y grows upwards. The scale cases ask the canvas directly and need no frame. The last test
 * ties the anchored position to the object's local position, so that code moving the object also
 * moves the rectangle.
 */
#include <gtest/gtest.h>

#include <functional>

#include "ui_fixture.hpp"

namespace rw::test {
namespace {

// Compares the corners to a hundredth of a pixel, since scaled layouts need not land on exact
// floats.
void expectRect(const Rect2D& got, const Rect2D& want) {
    EXPECT_NEAR(got.min.x, want.min.x, 0.01f);
    EXPECT_NEAR(got.min.y, want.min.y, 0.01f);
    EXPECT_NEAR(got.max.x, want.max.x, 0.01f);
    EXPECT_NEAR(got.max.y, want.max.y, 0.01f);
}

TEST(UiLayout, AnchorsPivotsAndPositionsAtTwoResolutions) {
    // Each case gives its pixels twice, because 1920 x 1080 is 1.5 times 1280 x 720 both ways and
    // every coordinate must grow by that factor.
    struct Case {
        const char* name;
        std::function<UiRect&(UiFixture&, GameObject& canvas)> build;
        Rect2D at720, at1080;  // pixels on 1280 x 720 and on 1920 x 1080
    };
    // The arguments after the parent are size, position, lower anchor, upper anchor and pivot. On
    // a stretched axis the size is added to the anchor span: 1280 - 40 = 1240 pixels wide, from 20
    // to 1260.
    const std::vector<Case> cases = {
        {"centred", [](UiFixture& f, GameObject& c) -> UiRect& { return f.rect("R", c, {200, 100}); },
         {{540, 310}, {740, 410}}, {{810, 465}, {1110, 615}}},
        {"top-left corner, offset inwards",
         [](UiFixture& f, GameObject& c) -> UiRect& { return f.rect("R", c, {100, 50}, {20, -20}, {0, 1}, {0, 1}, {0, 1}); },
         {{20, 20}, {120, 70}}, {{30, 30}, {180, 105}}},
        {"bottom-right corner",
         [](UiFixture& f, GameObject& c) -> UiRect& { return f.rect("R", c, {80, 40}, {-10, 10}, {1, 0}, {1, 0}, {1, 0}); },
         {{1190, 670}, {1270, 710}}, {{1785, 1005}, {1905, 1065}}},
        {"stretched with a 20-unit inset",
         [](UiFixture& f, GameObject& c) -> UiRect& { return f.rect("R", c, {-40, -40}, {0, 0}, {0, 0}, {1, 1}); },
         {{20, 20}, {1260, 700}}, {{30, 30}, {1890, 1050}}},
        {"child of a top bar, scaled about its pivot",
         [](UiFixture& f, GameObject& c) -> UiRect& {
             // The bar spans the width and hangs 100 units down from the top edge. The child's
             // centre is at y 50, and its 50 units doubled about that centre fill 0..100.
             UiRect& bar = f.rect("Bar", c, {0, 100}, {0, 0}, {0, 1}, {1, 1}, {0.5f, 1});
             UiRect& child = f.rect("R", bar.gameObject(), {50, 50});
             child.gameObject().setLocalScale({2, 2, 1});
             return child;
         },
         {{590, 0}, {690, 100}}, {{885, 0}, {1035, 150}}},
        {"inside a scaled parent",
         [](UiFixture& f, GameObject& c) -> UiRect& {
             // The parent's scale shrinks the child's offset as well as its size: the centre is at
             // 640 + 100 x 0.5 = 690 and half the width is 25, giving 665..715.
             UiRect& panel = f.rect("Panel", c, {400, 200});
             panel.gameObject().setLocalScale({0.5f, 0.5f, 1});
             return f.rect("R", panel.gameObject(), {100, 100}, {100, 0});
         },
         {{665, 335}, {715, 385}}, {{997.5f, 502.5f}, {1072.5f, 577.5f}}},
    };
    for (const auto& c : cases) {
        for (Vec2 screen : {Vec2(1280, 720), Vec2(1920, 1080)}) {
            SCOPED_TRACE(std::string(c.name) + (screen.x > 1280 ? " at 1080p" : " at 720p"));
            UiFixture f(screen);
            UiRect& r = c.build(f, f.canvas().gameObject());
            f.frame();
            expectRect(r.screenRect(), screen.x > 1280 ? c.at1080 : c.at720);
        }
    }
}

TEST(UiLayout, CanvasScaleBlendsWidthAndHeight) {
    struct Case {
        Vec2 screen;
        float match;
        float scale;
    };
    // The blend is geometric, not a plain average. A 2560 x 720 screen has ratios 2 and 1 to the
    // 1280 x 720 reference, so an even match gives sqrt(2 x 1) = 1.41421 rather than 1.5.
    for (const Case& c : {Case{{1280, 720}, 0.5f, 1}, Case{{2560, 1440}, 0.5f, 2}, Case{{2560, 720}, 0.f, 2},
                          Case{{2560, 720}, 1.f, 1}, Case{{2560, 720}, 0.5f, 1.41421f}, Case{{640, 720}, 0.5f, 0.70711f}}) {
        UiFixture f(c.screen);
        UiCanvas& canvas = f.canvas();
        canvas.matchWidthOrHeight = c.match;
        EXPECT_NEAR(canvas.scale(c.screen), c.scale, 1e-4f) << c.screen.x << "x" << c.screen.y << " match " << c.match;
    }
    UiFixture f;
    UiCanvas& fixed = f.canvas();
    fixed.scaleMode = UiCanvas::ScaleMode::ConstantPixelSize;
    fixed.scaleFactor = 2;
    // In this mode the screen size plays no part: the factor is returned as set, even for an
    // extreme shape.
    EXPECT_EQ(fixed.scale({3000, 100}), 2);
}

TEST(UiLayout, AnchoredPositionIsTheLocalPositionSoMovesShowAtOnce) {
    UiFixture f;
    UiRect& r = f.rect("Panel", f.canvas().gameObject(), {100, 100});
    r.gameObject().setLocalPosition({0, 0, 38.97f});
    // Only x and y are written; the depth set just before has to survive.
    r.setAnchoredPosition({-300, 200});
    EXPECT_EQ(r.gameObject().localPosition(), Vec3(-300, 200, 38.97f));
    f.frame();
    // The centre is at 640 - 300 = 340 and 360 - 200 = 160, with 50 pixels to each side.
    expectRect(r.screenRect(), {{290, 110}, {390, 210}});
    r.gameObject().setLocalPosition({0, 0, 0});  // what a local move tween does each frame
    f.frame();
    expectRect(r.screenRect(), {{590, 310}, {690, 410}});
}

}  // namespace
}  // namespace rw::test

/*
 * Checks vector pictures on three levels: the pixels they paint, their packing into a sprite
 * collection's atlas, and their export as SVG text. The painting tests draw into a cleared image
 * through paint() and read single pixels with pixel(). The atlas tests find a picture through its
 * frame's texture coordinates, and two of them do so on the engine's standard art.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>

#include "platform/core/engine.hpp"
#include "platform/sprites/sprite_collection.hpp"
#include "platform/sprites/sprite_library.hpp"
#include "platform/sprites/vector_picture.hpp"

namespace rw {
namespace {

// Rows are stored one after another with four bytes per pixel: red, green, blue, alpha. Nothing
// checks x and y, so callers must stay inside the image, and the pointer is good only while that
// image lives.
const uint8_t* pixel(const Image2D& img, int x, int y) { return &img.rgba[(size_t(y) * size_t(img.width) + size_t(x)) * 4]; }

// The image gets the picture's size at this scale and starts fully transparent, so whatever
// rasterize() leaves alone reads as alpha 0.
Image2D paint(const VectorPicture& p, float scale) {
    Image2D img;
    img.width = VectorPicture::pixels(p.size().x, scale);
    img.height = VectorPicture::pixels(p.size().y, scale);
    img.rgba.assign(size_t(img.width) * size_t(img.height) * 4, 0);
    p.rasterize(img, 0, 0, scale);
    return img;
}

TEST(VectorPicture, EdgesStayOnePixelSoftAtEveryScale) {
    VectorPicture p({40, 40});
    p.circle({20, 20}, 15, Fill::solid({1, 1, 1, 1}));
    for (float scale : {1.f, 2.f, 3.5f}) {
        SCOPED_TRACE(scale);
        const Image2D img = paint(p, scale);
        // Along the middle row: solid inside, clear outside, at most two partial pixels per edge.
        const int y = img.height / 2;
        // Alpha from 0 to 8 passes for clear and from 247 to 255 for solid, so rounding is not
        // taken for a soft edge. The row crosses the circle's outline twice, hence the limit of 2
        // x 2 = 4.
        int partial = 0;
        for (int x = 0; x < img.width; ++x) {
            const uint8_t a = pixel(img, x, y)[3];
            if (a > 8 && a < 247) ++partial;
        }
        EXPECT_LE(partial, 4);
        EXPECT_EQ(pixel(img, img.width / 2, y)[3], 255);
        // The circle begins 5 points in from the left, which leaves the first column clear at the
        // scales tried.
        EXPECT_EQ(pixel(img, 0, y)[3], 0);
    }
}

TEST(VectorPicture, CutOutsOfAGroupOpenOnlyTheGroup) {
    // White with a round hole. Added to the red picture as a group, its cut may remove the white
    // but not the red beneath; a cut through everything would leave alpha 0 at (10, 10).
    VectorPicture icon({20, 20});
    icon.rect({0, 0}, {20, 20}, 0, Fill::solid({1, 1, 1, 1}));
    icon.circle({10, 10}, 5, Fill::cut());
    VectorPicture p({20, 20});
    p.rect({0, 0}, {20, 20}, 0, Fill::solid({1, 0, 0, 1}));
    p.add(icon, {0, 0});
    const Image2D img = paint(p, 1);
    const uint8_t* hole = pixel(img, 10, 10);
    EXPECT_EQ(hole[0], 255);  // the red face shows through the hole
    // Green tells the two colours apart: red has none, white has 255.
    EXPECT_EQ(hole[1], 0);
    EXPECT_EQ(hole[3], 255);
    EXPECT_EQ(pixel(img, 1, 1)[1], 255);  // white outside the hole
}

TEST(VectorPicture, GradientsRunDownTheShapeAndTransparentPixelsKeepTheEdgeColour) {
    VectorPicture p({10, 30});
    // The shape fills rows 0 to 19 of 30, so row 0 is close to pure red and row 19 to pure blue,
    // while row 21 lies outside it.
    p.rect({0, 0}, {10, 20}, 0, Fill::gradient({1, 0, 0, 1}, {0, 0, 1, 1}));
    const Image2D img = paint(p, 1);
    EXPECT_GT(pixel(img, 5, 0)[0], 230);
    EXPECT_GT(pixel(img, 5, 19)[2], 230);
    // Below the shape nothing is painted, yet the colour is the shape's: filtering at the edge stays clean.
    EXPECT_EQ(pixel(img, 5, 21)[3], 0);
    EXPECT_GT(pixel(img, 5, 21)[2], 200);
}

TEST(SpriteCollection, AtlasFramesDoNotOverlapAndFollowTheScale) {
    SpriteCollection c("t");
    for (int i = 0; i < 12; ++i) {
        // Sizes run from 20 x 60 to 97 x 27 points, so the packer has to place wide and tall
        // pictures side by side.
        VectorPicture p({float(20 + 7 * i), float(60 - 3 * i)});
        p.rect({0, 0}, p.size(), 0, Fill::solid({1, 1, 1, 1}));
        c.add("s" + std::to_string(i), p);
    }
    const Image2D& one = c.atlas(1);
    // The id is copied, as the width is further down, because `one` is a reference and may no
    // longer show the first atlas once atlas(2) has been asked for.
    const uint64_t firstId = one.id;
    std::vector<SpriteFrame> frames;
    for (size_t i = 0; i < c.count(); ++i) frames.push_back(c.frame(int(i), 1));
    for (size_t i = 0; i < frames.size(); ++i) {
        EXPECT_GE(frames[i].uvMin.x, 0);
        EXPECT_LE(frames[i].uvMax.y, 1);
        // The frame's share of the atlas width, turned back into pixels, must be the picture's own
        // width, one pixel per point at scale 1.
        EXPECT_NEAR((frames[i].uvMax.x - frames[i].uvMin.x) * float(one.width), c.size(int(i)).x, 1e-3f);
        for (size_t j = 0; j < i; ++j) {
            // Two rectangles are apart as soon as one ends before the other begins along either
            // axis. Touching edges are allowed.
            const bool apart = frames[i].uvMax.x <= frames[j].uvMin.x || frames[j].uvMax.x <= frames[i].uvMin.x ||
                               frames[i].uvMax.y <= frames[j].uvMin.y || frames[j].uvMax.y <= frames[i].uvMin.y;
            EXPECT_TRUE(apart) << i << " overlaps " << j;
        }
    }
    const int w1 = one.width;
    const Image2D& two = c.atlas(2);
    EXPECT_NE(two.id, firstId);  // a new picture: the renderer uploads it afresh
    EXPECT_GE(two.width * two.height, 3 * w1 * c.atlas(2).height / 2 / 2);
    const SpriteFrame f = c.frame(0, 2);
    // At scale 2 the first picture, 20 points wide, has to take up 40 pixels.
    EXPECT_NEAR((f.uvMax.x - f.uvMin.x) * float(two.width), 2 * c.size(0).x, 1e-3f);
}

TEST(StandardArt, RasterisesToVisiblePixels) {
    Engine engine;
    // No library is provided to this engine, so what comes back is the standard art.
    const SpriteCollection& markers = *spriteLibraryOf(engine).collection("markers");
    const Image2D& img = markers.atlas(1);
    const SpriteFrame pin = markers.frame(markers.find("pin"), 1);
    // Looks at the pin's middle column, six pixels below the top of its frame, where the shape has
    // to be solid. The atlas's very first pixel has to be clear.
    const int cx = int((pin.uvMin.x + pin.uvMax.x) * 0.5f * float(img.width));
    const int top = int(pin.uvMin.y * float(img.height)) + 6;
    EXPECT_EQ(pixel(img, cx, top)[3], 255);
    EXPECT_EQ(pixel(img, 0, 0)[3], 0);
}

// A locked level tile is the tile with the lock drawn over it: the tile's number, in its middle, must still show
// through, and the lock itself sits in the bottom-right corner.
TEST(StandardArt, TheLockLeavesALevelTilesNumberReadable) {
    Engine engine;
    const SpriteCollection& menu = *spriteLibraryOf(engine).collection("menu");
    const Image2D& img = menu.atlas(1);
    const SpriteFrame lock = menu.frame(menu.find("lock"), 1);
    // Turns a position within the lock's frame into an atlas pixel by interpolating its texture
    // coordinates; u = 0.5 is the frame's middle column.
    auto alphaAt = [&](float u, float v) {  // 0..1 across the picture, v down
        const float x = (lock.uvMin.x + (lock.uvMax.x - lock.uvMin.x) * u) * float(img.width);
        const float y = (lock.uvMin.y + (lock.uvMax.y - lock.uvMin.y) * v) * float(img.height);
        return int(pixel(img, int(x), int(y))[3]);
    };
    // Nine points around the middle, where the tile's number stands, must stay below 150 of 255 in
    // alpha so that the number shows through.
    for (float u : {0.4f, 0.5f, 0.6f})
        for (float v : {0.35f, 0.5f, 0.65f}) EXPECT_LT(alphaAt(u, v), 150) << u << ", " << v;
    EXPECT_GT(alphaAt(0.77f, 0.77f), 200);
}

TEST(VectorPictureSvg, EachShapeBecomesItsElementAndCutOutsRefuse) {
    const Fill red = Fill::solid({1, 0, 0, 1});
    struct Case {
        std::function<void(VectorPicture&)> draw;
        // Pieces are searched for anywhere in the text, so a row may give just the start of an
        // element and leave its other attributes open.
        std::vector<std::string> contains;  // empty: no SVG
    };
    const Case cases[] = {
        {[&](VectorPicture& p) { p.rect({2, 4}, {12, 10}, 2, red); },
         {"<rect x=\"2\" y=\"4\" width=\"10\" height=\"6\" rx=\"2\" fill=\"#ff0000\"/>"}},
        {[&](VectorPicture& p) { p.circle({5, 5}, 3, Fill::solid({0, 0, 1, 0.5f})); },
         {"<circle cx=\"5\" cy=\"5\" r=\"3\" fill=\"#0000ff\" fill-opacity=\"0.5\"/>"}},
        {[&](VectorPicture& p) { p.polygon({{0, 0}, {10, 0}, {5, 8.5f}}, red.stroked(1)); },
         {"<polygon points=\"0,0 10,0 5,8.5\" fill-rule=\"evenodd\" fill=\"none\" stroke=\"#ff0000\" stroke-width=\"1\"/>"}},
        {[&](VectorPicture& p) { p.line({1, 1}, {9, 9}, 2, red); },
         {"<polyline points=\"1,1 9,9\" fill=\"none\" stroke=\"#ff0000\" stroke-width=\"2\" stroke-linecap=\"round\""}},
        {[&](VectorPicture& p) { p.rect({0, 0}, {10, 10}, 0, Fill::gradient({1, 1, 1, 1}, {0, 0, 0, 1})); },
         {"<linearGradient id=\"g1\"", "stop-color=\"#ffffff\"", "stop-color=\"#000000\"", "fill=\"url(#g1)\""}},
        {[&](VectorPicture& p) { p.circle({5, 5}, 3, red.blurred(3)); }, {"<feGaussianBlur", "filter=\"url(#b1)\""}},
        {[&](VectorPicture& p) {
             // The group is placed at (10, 0) and doubled, so the circle's centre (5, 5) becomes
             // (10 + 2 x 5, 0 + 2 x 5) = (20, 10) and its radius 2 becomes 4.
             VectorPicture inner({10, 10});
             inner.circle({5, 5}, 2, red);
             p.add(inner, {10, 0}, 2);
         },
         {"<g>\n", "<circle cx=\"20\" cy=\"10\" r=\"4\""}},
        {[&](VectorPicture& p) { p.circle({5, 5}, 3, red).circle({5, 5}, 1, Fill::cut()); }, {}},
        {[&](VectorPicture& p) { p.line({1, 1}, {9, 9}, 2, red.stroked(1)); }, {}},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        VectorPicture p({20, 20});
        cases[i].draw(p);
        // 64 sets the width and height of the output, while the viewBox keeps the picture's own 20
        // x 20 points, so coordinates in the pieces are not scaled.
        const Result<std::string> svg = p.svg(64);
        // Pictures SVG cannot show alike must give the error and no text; the rows with cut-outs
        // and outlined strokes come this way.
        if (cases[i].contains.empty()) {
            EXPECT_FALSE(svg) << "case " << i;
            EXPECT_EQ(svg.error(),
                      "the picture holds a cut-out or an outlined stroke, which SVG would paint differently");
            continue;
        }
        ASSERT_TRUE(svg) << "case " << i;
        EXPECT_NE(svg->find("width=\"64\" height=\"64\" viewBox=\"0 0 20 20\""), std::string::npos) << *svg;
        for (const std::string& piece : cases[i].contains) EXPECT_NE(svg->find(piece), std::string::npos) << piece << "\n" << *svg;
    }
}

}  // namespace
}  // namespace rw

// UTF-8 decoding, font loading and text layout.
#include <gtest/gtest.h>

#include "platform/render/font.hpp"
#include "platform/render/image_file.hpp"
#include "platform/render/utf8.hpp"

namespace rw {
namespace {

// A malformed sequence gives one U+FFFD for each of its bytes, not one for the whole: the cut-off
// E2 82 yields two. Overlong forms, surrogates and values past U+10FFFF count as malformed
// although their bit patterns could be decoded: C0 AF would give 0x2F, the slash.
TEST(Utf8, DecodesAndReplacesEachMalformedByte) {
    struct Case {
        std::string text;
        // In the table below, "\x80" and "A" are separate literals because a hex escape takes in
        // every hex digit that follows, and A is one.
        std::vector<uint32_t> cps;
    } cases[] = {
        {"Ab", {'A', 'b'}},
        {"\xC3\xA9", {0xE9}},                          // é
        {"\xE2\x82\xAC", {0x20AC}},                    // €
        {"\xF0\x9F\x9A\x9C", {0x1F69C}},               // tractor
        {"\x80" "A", {0xFFFD, 'A'}},                   // stray continuation
        {"\xC0\xAF", {0xFFFD, 0xFFFD}},                // overlong '/'
        {"\xED\xA0\x80", {0xFFFD, 0xFFFD, 0xFFFD}},    // surrogate
        {"\xF4\x90\x80\x80", {0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD}},  // beyond U+10FFFF
        {"\xE2\x82", {0xFFFD, 0xFFFD}},                // cut off
        {"", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(decodeUtf8(c.text), c.cps) << c.text;
}

TEST(Font, AMissingOrBrokenFileIsAOneLineErrorNamingIt) {
    const auto missing = Font::load("/nonexistent/Font.ttf");
    EXPECT_FALSE(missing);
    EXPECT_EQ(missing.error(), "/nonexistent/Font.ttf: cannot open the font file");
    const std::string bogus = ::testing::TempDir() + "bogus.ttf";
    // A valid 1 by 1 image under a .ttf name: the file opens, so the loader must reject it by its
    // contents. The assert keeps a failed write from passing as a font error.
    const Status written = writePng(bogus, 1, 1, {1, 2, 3, 4});
    ASSERT_TRUE(written) << written.error();  // a PNG is no font
    const auto broken = Font::load(bogus);
    EXPECT_FALSE(broken);
    EXPECT_EQ(broken.error(), bogus + ": not a TrueType font");
}

struct FontFixture : ::testing::Test {
    Font* font = nullptr;
    void SetUp() override {
        const Result<Font*> loaded = defaultFont(false);
        // A fatal failure in SetUp makes gtest skip the test body, so the tests can use font
        // without a null check.
        ASSERT_TRUE(loaded) << loaded.error();
        font = *loaded;
    }
};

TEST_F(FontFixture, MeasuresScaleWithSizeAndFollowTheGlyphs) {
    const float ww = measureText(*font, "WW", 20), ii = measureText(*font, "ii", 20);
    // Holds only for a proportional font; with equal advances both strings would be equally wide.
    EXPECT_GT(ww, ii * 2);
    EXPECT_NEAR(measureText(*font, "Road", 40), 2 * measureText(*font, "Road", 20), 0.01f);
    EXPECT_NEAR(measureText(*font, "long\nx", 20), measureText(*font, "long", 20), 0.01f) << "the widest line";
    EXPECT_EQ(measureText(*font, "", 20), 0.f);
    EXPECT_GT(measureText(*font, "\xF0\x9F\x9A\x9C", 20), 0.f) << "a missing glyph still takes room";
}

TEST_F(FontFixture, AlignmentPlacesLinesAboutTheAnchor) {
    struct Case {
        TextAlign align;
        float left;  // expected x of the line's start, as a fraction of its width
    } cases[] = {{TextAlign::Left, 0}, {TextAlign::Center, -0.5f}, {TextAlign::Right, -1}};
    for (const Case& c : cases) {
        Vec2 size;
        const auto quads = layoutText(*font, "Hi", 30, c.align, &size);
        ASSERT_EQ(quads.size(), 2u);
        // the first glyph's box starts within a couple of pixels of the pen
        EXPECT_NEAR(quads[0].min.x, c.left * size.x, 3.f);
        EXPECT_GT(quads[1].min.x, quads[0].min.x);
    }
    Vec2 one, two;
    layoutText(*font, "a", 30, TextAlign::Left, &one);
    const auto quads = layoutText(*font, "a\nb", 30, TextAlign::Left, &two);
    // Height follows the number of lines, not the glyphs in them, so a and b may differ in shape.
    EXPECT_NEAR(two.y, 2 * one.y, 0.01f);
    // y grows downwards, and the 1 allows the boxes to overlap by a pixel.
    EXPECT_GT(quads[1].min.y, quads[0].max.y - 1) << "the second line sits below the first";
    for (const GlyphQuad& q : quads) {
        EXPECT_GE(q.uvMin.x, 0.f);
        EXPECT_LE(q.uvMax.y, 1.f);
    }
}

TEST(ImageFile, RoundTripsAndNamesTheFileOnFailure) {
    const std::string path = ::testing::TempDir() + "pixels.png";
    // Four RGBA pixels, 16 bytes. PNG is lossless, so the bytes must come back exactly.
    const std::vector<uint8_t> px = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 9, 9, 9, 255};
    const Status written = writePng(path, 2, 2, px);
    ASSERT_TRUE(written) << written.error();
    const Result<RgbaImage> back = readPng(path);
    ASSERT_TRUE(back) << back.error();
    EXPECT_EQ(back->width, 2);
    EXPECT_EQ(back->height, 2);
    EXPECT_EQ(back->rgba, px);
    const Status unwritable = writePng("/nonexistent/dir/x.png", 2, 2, px);
    EXPECT_FALSE(unwritable);
    EXPECT_EQ(unwritable.error(), "/nonexistent/dir/x.png: cannot write the PNG file");
    // 4 by 4 would need 64 bytes and px has 16, so the size is checked against the data.
    EXPECT_FALSE(writePng(path, 4, 4, px)) << "too few pixels for the size";
    const Result<RgbaImage> missing = readPng("/nonexistent/x.png");
    EXPECT_FALSE(missing);
    // rfind from position 0 tests for a prefix, which leaves room for a reason after it.
    EXPECT_EQ(missing.error().rfind("/nonexistent/x.png: cannot read the PNG file", 0), 0u);
}

}  // namespace
}  // namespace rw

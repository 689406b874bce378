// Mip levels halved on the CPU: each pixel the rounded mean of the two by two it covers, odd sizes rounded down,
// a one-pixel side kept, down to one pixel.
#include <gtest/gtest.h>

#include "platform/render/mip_chain.hpp"

namespace rw {
namespace {

std::vector<uint8_t> picture(int width, int height) {
    std::vector<uint8_t> p(size_t(width) * size_t(height) * 4);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < 4; ++c) p[(size_t(y) * size_t(width) + size_t(x)) * 4 + size_t(c)] = uint8_t(x * 10 + y * 50 + c);
    return p;
}

uint8_t at(const MipLevel& l, int x, int y, int c) { return l.rgba[(size_t(y) * size_t(l.width) + size_t(x)) * 4 + size_t(c)]; }

TEST(MipChain, EachPixelIsTheMeanOfTheTwoByTwoItCovers) {
    const std::vector<uint8_t> p = picture(4, 2);
    const MipLevel l = halveLevel(p.data(), 4, 2);
    ASSERT_EQ(l.width, 2);
    ASSERT_EQ(l.height, 1);
    ASSERT_EQ(l.rgba.size(), 8u);
    // (0 + 10 + 50 + 60) / 4 = 30 and (20 + 30 + 70 + 80) / 4 = 50, plus the channel
    for (int c = 0; c < 4; ++c) {
        EXPECT_EQ(at(l, 0, 0, c), 30 + c);
        EXPECT_EQ(at(l, 1, 0, c), 50 + c);
    }
    // Red at 0, 1, 1, 1 in the four pixels: the mean 0.75 rounds to 1.
    const uint8_t halves[] = {0, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0};
    EXPECT_EQ(halveLevel(halves, 2, 2).rgba[0], 1);
}

TEST(MipChain, OddAndThinSizesRoundDownToOnePixel) {
    struct Case {
        int width, height, wantWidth, wantHeight;
    };
    for (const Case& c : {Case{5, 3, 2, 1}, Case{1, 6, 1, 3}, Case{7, 1, 3, 1}, Case{1, 1, 1, 1}, Case{1024, 1066, 512, 533}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        const std::vector<uint8_t> p = picture(c.width, c.height);
        const MipLevel l = halveLevel(p.data(), c.width, c.height);
        EXPECT_EQ(l.width, c.wantWidth);
        EXPECT_EQ(l.height, c.wantHeight);
        EXPECT_EQ(l.rgba.size(), size_t(c.wantWidth) * size_t(c.wantHeight) * 4);
    }
    // A column one pixel wide averages along its length only: (0 + 50) / 2 rounded = 25.
    const std::vector<uint8_t> column = picture(1, 2);
    EXPECT_EQ(halveLevel(column.data(), 1, 2).rgba[0], 25);
    // The last column of an odd width is left out, not read past.
    const std::vector<uint8_t> odd = picture(3, 2);
    EXPECT_EQ(halveLevel(odd.data(), 3, 2).rgba[0], 30);
}

}  // namespace
}  // namespace rw

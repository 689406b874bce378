/*
 * Shrinks an RGBA picture to its next mip level in one pass over the output pixels.
 */
#include "platform/render/mip_chain.hpp"

#include <algorithm>

namespace rw {

MipLevel halveLevel(const uint8_t* rgba, int width, int height) {
    MipLevel out;
    out.width = std::max(1, width / 2);
    out.height = std::max(1, height / 2);
    out.rgba.resize(size_t(out.width) * size_t(out.height) * 4);
    const size_t stride = size_t(width) * 4;
    uint8_t* to = out.rgba.data();
    for (int y = 0; y < out.height; ++y) {
        const uint8_t* row0 = rgba + size_t(2 * y) * stride;
        // The clamp makes row1 equal row0 when the height is 1, so no row past the picture is
        // read.
        const uint8_t* row1 = rgba + size_t(std::min(2 * y + 1, height - 1)) * stride;
        for (int x = 0; x < out.width; ++x) {
            const size_t a = size_t(2 * x) * 4, b = size_t(std::min(2 * x + 1, width - 1)) * 4;
            // The 2 rounds to nearest: 10+11+11+11 gives 45 / 4 = 11.
            for (int c = 0; c < 4; ++c)
                *to++ = uint8_t((row0[a + c] + row0[b + c] + row1[a + c] + row1[b + c] + 2) / 4);
        }
    }
    return out;
}

}  // namespace rw

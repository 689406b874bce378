#pragma once
// Mip levels made on the CPU. The GL call that makes them runs, on the software rasteriser, a blit program it
// compiles the first time: about a fifth of a second before the first textured frame, against a few
// milliseconds for the halving here.
#include <cstdint>
#include <vector>

namespace rw {

struct MipLevel {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;  ///< width * height * 4 bytes, top row first
};

/// The level below one of `width` x `height` RGBA pixels: half as wide and as high (rounded down, at least 1),
/// each pixel the rounded mean of the two by two it covers (an odd size's last row or column is left out; a
/// side of one pixel is averaged along the other side only).
MipLevel halveLevel(const uint8_t* rgba, int width, int height);

}  // namespace rw

#pragma once
// The game's icon, drawn by our own code: the desktop's icons (SVG and PNG) are made from it at build time and
// the window shows it at run time.
#include <cstdint>
#include <vector>

#include "platform/sprites/vector_picture.hpp"

namespace app {

/// A road running to the horizon under the sun, its centre line dashed, a traffic cone at its side; 256
/// points square.
rw::VectorPicture gameIcon();

/// The icon as `pixels` x `pixels` straight-alpha RGBA, top row first.
std::vector<uint8_t> gameIconPixels(int pixels);

}  // namespace app

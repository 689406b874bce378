#pragma once
// The game's icon, drawn by our own code: the desktop's icons (SVG and PNG) are made from it at build time and
// the window shows it at run time.
#include "platform/vector_art/vector_picture.hpp"

namespace app {

/// A road running to the horizon under the sun, its centre line dashed, a traffic cone at its side.
rw::VectorPicture gameIcon();

}  // namespace app

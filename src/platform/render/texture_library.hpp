#pragma once
// Textures painted in code, by name: ground, road markings, stripes. Generated once, the same on every run.
#include <string>

#include "platform/draw2d/draw_list_2d.hpp"

namespace rw {

/// The texture of that name, or null when there is none. Pictures live for the whole process.
const Image2D* findTexture(const std::string& name);

}  // namespace rw

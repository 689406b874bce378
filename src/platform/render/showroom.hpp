#pragma once
#include "platform/core/world.hpp"

namespace rw {

/// The model showroom: the four vehicles on the terrain with their machines working by clip animation,
/// drilling dust, the scrolling haul road, props around them, sun, sky and an orbiting camera.
/// Objects are created in one batch, as a scene file would make them.
void buildShowroom(World& world);

}  // namespace rw

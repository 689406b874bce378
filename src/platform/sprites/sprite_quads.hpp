#pragma once
#include "platform/sprites/rect_2d.hpp"
#include "platform/sprites/screen_2d.hpp"
#include "platform/sprites/sprite_collection.hpp"

namespace rw {

/// Emits a sprite over a pixel rectangle: one quad, or nine when the sprite has a nine-slice border, whose
/// corners keep `pixelsPerPoint` while the middle stretches. Flips swap the texture coordinates.
void drawSpriteQuads(Screen2D& screen, int layer, const SpriteFrame& frame, Rect2D pixels, Color color,
                     float pixelsPerPoint, bool flipX = false, bool flipY = false);

}  // namespace rw

/*
 * Cuts a sprite into at most nine quads that share one image and colour. Pixel edges and texture
 * edges are computed as two parallel sets of four, so quad (col, row) takes the same indices from
 * both.
 */
#include "platform/sprites/sprite_quads.hpp"

#include <algorithm>

namespace rw {

void drawSpriteQuads(Screen2D& screen, int layer, const SpriteFrame& frame, Rect2D r, Color color,
                     float pixelsPerPoint, bool flipX, bool flipY) {
    Vec2 uv0 = frame.uvMin, uv1 = frame.uvMax;
    if (flipX) std::swap(uv0.x, uv1.x);
    if (flipY) std::swap(uv0.y, uv1.y);
    const Vec4 b = frame.border;
    if (b == Vec4(0) || frame.size.x <= 0 || frame.size.y <= 0) {
        screen.quad(layer, {r.min, r.max, color, frame.image, uv0, uv1});
        return;
    }
    // Column and row edges in pixels and in texture space; corners never grow past half the rectangle.
    const Vec2 sz = r.size();
    // A 36-point border at 2 pixels per point wants 72 pixels; in a rectangle 100 wide both sides
    // are cut to 50, and the middle column vanishes.
    const float l = std::min(b.x * pixelsPerPoint, sz.x * 0.5f), rr = std::min(b.z * pixelsPerPoint, sz.x * 0.5f);
    const float t = std::min(b.y * pixelsPerPoint, sz.y * 0.5f), bb = std::min(b.w * pixelsPerPoint, sz.y * 0.5f);
    const float xs[4] = {r.min.x, r.min.x + l, r.max.x - rr, r.max.x};
    const float ys[4] = {r.min.y, r.min.y + t, r.max.y - bb, r.max.y};
    // A frame 128 points wide over 0 to 0.5 gives about 0.0039 per point. Flipped, the step is
    // negative, so adding it to uv0 still moves inward.
    const Vec2 du = (uv1 - uv0) / frame.size;  // texture per point, signed when flipped
    const float us[4] = {uv0.x, uv0.x + du.x * (flipX ? b.z : b.x), uv1.x - du.x * (flipX ? b.x : b.z), uv1.x};
    const float vs[4] = {uv0.y, uv0.y + du.y * (flipY ? b.w : b.y), uv1.y - du.y * (flipY ? b.y : b.w), uv1.y};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            // Skips empty strips, such as those of a side without a border.
            if (xs[col + 1] - xs[col] <= 0 || ys[row + 1] - ys[row] <= 0) continue;
            screen.quad(layer, {{xs[col], ys[row]}, {xs[col + 1], ys[row + 1]}, color, frame.image,
                                {us[col], vs[row]}, {us[col + 1], vs[row + 1]}});
        }
}

}  // namespace rw

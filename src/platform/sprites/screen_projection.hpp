#pragma once
#include <algorithm>
#include <cmath>

#include "platform/core/math.hpp"

namespace rw {

/// How the 3D camera maps the world onto the screen this frame (what HUD markers follow). Set by whoever
/// owns the camera; tests fill it by hand.
struct ScreenProjection {
    Mat4 viewProjection{1.f};
    Vec2 viewport{0};  ///< pixels; zero means no 3D camera this frame

    struct Point {
        Vec2 pixel{0};         ///< from the top-left (behind the camera: on the side the player must turn to)
        bool inFront = false;  ///< in front of the camera
        bool onScreen = false; ///< in front and inside the viewport
    };
    Point project(Vec3 world) const {
        Point out;
        if (viewport.x <= 0 || viewport.y <= 0) return out;
        const Vec4 clip = viewProjection * Vec4(world, 1.f);
        out.inFront = clip.w > 1e-6f;
        // Behind the camera a plain division would flip left and right; dividing by |w| keeps a point behind
        // and to the right on the right, where the player must turn.
        const float w = std::max(std::abs(clip.w), 1e-6f);
        const Vec2 ndc(clip.x / w, clip.y / w);
        out.pixel = Vec2((ndc.x + 1.f) * 0.5f * viewport.x, (1.f - ndc.y) * 0.5f * viewport.y);
        out.onScreen = out.inFront && std::abs(ndc.x) <= 1.f && std::abs(ndc.y) <= 1.f;
        return out;
    }
};

}  // namespace rw

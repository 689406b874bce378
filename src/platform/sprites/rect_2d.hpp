#pragma once
#include "platform/core/math.hpp"

namespace rw {

/// An axis-aligned rectangle; in pixels from the top-left wherever it meets the screen.
struct Rect2D {
    Vec2 min{0}, max{0};

    Vec2 size() const { return max - min; }
    Vec2 center() const { return (min + max) * 0.5f; }
    bool contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    /// Inside the ellipse inscribed in the rectangle (round buttons and sticks).
    bool ellipseContains(Vec2 p) const {
        const Vec2 half = size() * 0.5f;
        if (half.x <= 0 || half.y <= 0) return false;
        const Vec2 d = (p - center()) / half;
        return glm::dot(d, d) <= 1.f;
    }
    bool operator==(const Rect2D&) const = default;
};

}  // namespace rw

#pragma once
// The two banners the game shows, where they lie on a screen of a given size, for tests that keep what a
// player presses or reads clear of them.
#include "platform/ads/ad_layout.hpp"
#include "platform/sprites/rect_2d.hpp"

namespace rw::test {

struct Banners {
    explicit Banners(Vec2 screen)
        : top(bannerRect(AdSize::banner(), AdPosition::Top, screen)),
          corner(bannerRect(AdSize::mediumRectangle(), AdPosition::BottomLeft, screen)) {}
    AdRect top;     ///< the banner along the top edge
    AdRect corner;  ///< the rectangle banner in the bottom-left corner
};

inline bool overlaps(const Rect2D& a, const AdRect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

}  // namespace rw::test

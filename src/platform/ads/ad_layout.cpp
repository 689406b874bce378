#include "platform/ads/ad_layout.hpp"

#include <algorithm>

namespace rw {

namespace {
// The overlays keep the share of the screen they have at 720 pixels high, on smaller screens as on larger: a
// game lays its controls out once, clear of where the banners sit, and that holds at every size.
float uiScale(Vec2 screen) { return std::max(0.1f, screen.y / 720.f); }
}  // namespace

AdRect bannerRect(AdSize size, AdPosition position, Vec2 screen) {
    const Vec2 extent = Vec2(float(size.width), float(size.height)) * uiScale(screen);
    // Starts centred; Top and Bottom then change only y. A 320x50 banner at Bottom on 1280x720
    // starts at (480, 670).
    Vec2 at{(screen.x - extent.x) / 2, (screen.y - extent.y) / 2};
    switch (position) {
        case AdPosition::Top: at.y = 0; break;
        case AdPosition::Bottom: at.y = screen.y - extent.y; break;
        case AdPosition::TopLeft: at = {0, 0}; break;
        case AdPosition::TopRight: at = {screen.x - extent.x, 0}; break;
        case AdPosition::BottomLeft: at = {0, screen.y - extent.y}; break;
        case AdPosition::BottomRight: at = screen - extent; break;
        case AdPosition::Center: break;
    }
    return {at, at + extent};
}

AdRect fullScreenPanelRect(Vec2 screen) {
    // 8% on each side: 1000x500 gives a panel from (80, 40) to (920, 460).
    const Vec2 margin = screen * 0.08f;
    return {margin, screen - margin};
}

AdRect closeButtonRect(Vec2 screen) {
    const float side = 56 * uiScale(screen);
    const float inset = 12 * uiScale(screen);
    // On 1280x720 this spans x 1212 to 1268 and y 12 to 68.
    return {{screen.x - side - inset, inset}, {screen.x - inset, inset + side}};
}

}  // namespace rw

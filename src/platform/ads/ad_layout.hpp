#pragma once
// Where the SDK's overlays sit on screen, in pixels from the top-left corner. Drawing and hit-testing both
// use these, so what the player sees is what a tap hits.
#include "platform/ads/ad_types.hpp"
#include "platform/core/math.hpp"

namespace rw {

struct AdRect {
    Vec2 min{0}, max{0};
    bool contains(Vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
};

/// A banner of `size` at `position`, scaled with the screen's height (its size as given at 720 pixels high).
AdRect bannerRect(AdSize size, AdPosition position, Vec2 screen);
/// The full-screen ad's panel, and its close button in the top-right corner of the screen.
AdRect fullScreenPanelRect(Vec2 screen);
AdRect closeButtonRect(Vec2 screen);

}  // namespace rw

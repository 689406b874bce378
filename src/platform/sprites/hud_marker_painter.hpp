#pragma once
#include "platform/sprites/active_walk.hpp"
#include "platform/sprites/screen_2d.hpp"

namespace rw {

/// Draws the markers of every enabled HUD marker manager, below the sprite HUD. Markers take no presses.
class HudMarkerPainter : public ScreenPainter {
public:
    void paint(Screen2D& screen) override;

private:
    ActiveWalkCache m_walk;
};

}  // namespace rw

#pragma once
#include "platform/sprites/active_walk.hpp"
#include "platform/sprites/screen_2d.hpp"

namespace rw {

/// Draws the 2D world through the active sprite camera: sprites, labels and joysticks in sorting order, and
/// registers the hit targets of buttons, blocking sprites and joysticks in the same order.
class SpritePainter : public ScreenPainter {
public:
    void paint(Screen2D& screen) override;

private:
    ActiveWalkCache m_walk;
};

}  // namespace rw

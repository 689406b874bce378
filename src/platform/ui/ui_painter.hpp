#pragma once
#include "platform/sprites/screen_2d.hpp"

namespace rw {

/// Lays out and draws every visible UI canvas, lowest sort order first, and registers the presses their
/// images and texts take, in drawing order.
class UiPainter : public ScreenPainter {
public:
    void paint(Screen2D& screen) override;
};

/// Adds the UI toolkit's painter to the 2D screen; call once after adding the Screen2D system.
void addUiToolkit(Screen2D& screen);

}  // namespace rw

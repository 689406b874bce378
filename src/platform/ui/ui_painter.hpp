#pragma once
#include <cstdint>
#include <vector>

#include "platform/core/object_ref.hpp"
#include "platform/sprites/screen_2d.hpp"

namespace rw {

class World;

/// Lays out and draws every visible UI canvas, lowest sort order first, and registers the presses their
/// images and texts take, in drawing order.
class UiPainter : public ScreenPainter {
public:
    void paint(Screen2D& screen) override;

private:
    // The outermost canvases, active or not, found again only when the world's structure changes.
    std::vector<ObjectRef> m_canvasObjects;
    const World* m_world = nullptr;
    uint64_t m_version = 0;
};

/// Adds the UI toolkit's painter to the 2D screen; call once after adding the Screen2D system.
void addUiToolkit(Screen2D& screen);

}  // namespace rw

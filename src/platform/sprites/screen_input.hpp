#pragma once
// What the app tells the 2D toolkits about the player's hands each frame. Mouse, touch and the bot all fill
// this one struct; the toolkits never ask which device it came from.
#include <vector>

#include "platform/core/math.hpp"

namespace rw {

/// One pointer this frame: a finger, or the mouse as finger 0. A pointer that stays down is listed every frame
/// with its current position; one that is not listed is not touching.
struct PointerSample {
    int id = 0;
    Vec2 position{0};       ///< pixels from the top-left corner of the screen
    bool pressed = false;   ///< went down this frame
    bool released = false;  ///< went up this frame (a tap may press and release in one frame)
};

/// Focus moves and activation from the keyboard or a gamepad: this frame's presses, not held keys.
struct NavigationInput {
    int moveX = 0;  ///< -1 left, +1 right
    int moveY = 0;  ///< -1 up, +1 down (screen directions)
    bool submit = false;
};

struct ScreenInput {
    std::vector<PointerSample> pointers;
    NavigationInput navigation;
};

}  // namespace rw

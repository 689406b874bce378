#pragma once
// Hands each frame's input to the 2D screen (buttons, sliders, HUD) and to the ad overlays, which see a press
// first: a press an ad takes never reaches the game. Also tells both the screen size, and the HUD markers the
// view of the scene camera.
#include <set>

#include "platform/sprites/screen_input.hpp"

namespace rw {
class Engine;
class InputState;
}  // namespace rw

namespace app {

class ScreenBridge {
public:
    /// A back press that closes an ad is swallowed, so the game underneath never sees it.
    void feed(rw::Engine& engine, rw::InputState& input);

private:
    std::set<int> m_takenByAds;  ///< pointers whose press an ad took, ignored until they come up
};

}  // namespace app

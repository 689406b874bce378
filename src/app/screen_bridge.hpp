#pragma once
// Hands each frame's input to the 2D screen (buttons, sliders, HUD) and to the ad overlays, which see a press
// first: a press an ad takes never reaches the game. Also tells both the screen size, and the HUD markers the
// view of the scene camera.
#include <cstdint>
#include <set>
#include <vector>

#include "platform/core/object_ref.hpp"
#include "platform/sprites/screen_input.hpp"

namespace rw {
class Camera;
class Engine;
class InputState;
class World;
}  // namespace rw

namespace app {

class ScreenBridge {
public:
    /// A back press that closes an ad is swallowed, so the game underneath never sees it.
    void feed(rw::Engine& engine, rw::InputState& input);

private:
    const rw::Camera* sceneCamera(const rw::World& world);

    std::set<int> m_takenByAds;  ///< pointers whose press an ad took, ignored until they come up
    // The active objects with a camera, in slot order, found again only when the world's structure changes.
    std::vector<rw::ObjectRef> m_cameraObjects;
    const rw::World* m_world = nullptr;
    uint64_t m_version = 0;
};

}  // namespace app

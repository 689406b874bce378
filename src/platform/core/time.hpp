#pragma once
#include <cstdint>

namespace rw {

/// The clocks of the frame loop. Game time is real time times the time scale; time scale 0 is pause.
struct Time {
    float deltaTime = 0;          ///< game-time seconds of this frame (or of this physics step inside fixed update)
    float unscaledDeltaTime = 0;  ///< real seconds of this frame
    double time = 0;              ///< game seconds since the engine started
    double unscaledTime = 0;      ///< real seconds since the engine started
    float timeScale = 1;
    float fixedDeltaTime = 0.02f;  ///< the physics step, in game seconds
    float maximumDeltaTime = 1.f / 3;  ///< longest frame the fixed steps catch up on
    uint64_t frameCount = 0;
};

}  // namespace rw

#pragma once
// Reads the desktop's keyboard, mouse, touch and game controllers (with hot-plug) through SDL into an
// InputState. SDL stays behind this header.
#include <memory>
#include <string>

#include "platform/core/result.hpp"
#include "platform/input/input_state.hpp"

namespace rw {

class SdlInputPump {
public:
    /// Starts SDL's event and game-controller parts, or says why SDL cannot.
    static Result<std::unique_ptr<SdlInputPump>> create();
    ~SdlInputPump();
    SdlInputPump(const SdlInputPump&) = delete;
    SdlInputPump& operator=(const SdlInputPump&) = delete;

    /// Moves every pending event into `state` (after its beginFrame). `pixelScale` turns window
    /// coordinates into drawable pixels; touches arrive normalised and are scaled by the state's screen size.
    void poll(InputState& state, Vec2 pixelScale);
    /// One short rumble on every connected pad that can; false when none could (no pad, or none rumbles).
    bool rumble();

private:
    SdlInputPump();
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

}  // namespace rw

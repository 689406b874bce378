#pragma once
// A small table of driving actions bound the way a game would bind them, for the tests of the binding table
// and the pad pump.
#include "platform/input/input_bindings.hpp"

namespace rw {

inline InputBindings drivingBindings() {
    InputBindings b;
    b.set({"throttle", {"W", "Up"}, {}, PadAxis::RightTrigger, 1});
    b.set({"brake", {"S", "Down"}, {}, PadAxis::LeftTrigger, 1});
    b.set({"steerLeft", {"A", "Left"}, {"DPadLeft"}, PadAxis::LeftX, -1});
    b.set({"steerRight", {"D", "Right"}, {"DPadRight"}, PadAxis::LeftX, 1});
    b.set({"handbrake", {"Space"}, {"A"}});
    b.set({"raise", {"R"}, {"DPadUp"}});
    return b;
}

}  // namespace rw

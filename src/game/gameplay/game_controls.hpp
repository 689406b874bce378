#pragma once
// The game's standard keyboard and pad layout, by action: the driving actions "throttle", "brake",
// "steerLeft", "steerRight", "handbrake", "camera"; the machine buttons "drill", "cut", "raise", "lower",
// "swing", "tip"; and "pause". No key serves two actions, and Escape stays the back key.
#include "platform/input/input_bindings.hpp"

rw::InputBindings gameControls();

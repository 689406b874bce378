/*
 * Builds the table that binds each action name to its keys, pad buttons and, for driving, a pad
 * axis; HudKeys and PlayerDriver each hold a table of their own from it.
 */
#include "game/gameplay/game_controls.hpp"

rw::InputBindings gameControls() {
    using rw::PadAxis;
    rw::InputBindings b;
    b.set({"throttle", {"W", "Up"}, {}, PadAxis::RightTrigger, 1});
    b.set({"brake", {"S", "Down"}, {}, PadAxis::LeftTrigger, 1});
    // The two steering actions share one stick axis and are told apart by the sign alone.
    b.set({"steerLeft", {"A", "Left"}, {"DPadLeft"}, PadAxis::LeftX, -1});
    b.set({"steerRight", {"D", "Right"}, {"DPadRight"}, PadAxis::LeftX, 1});
    b.set({"handbrake", {"Space"}, {"A"}});
    b.set({"camera", {"C"}, {"Y"}});
    b.set({"drill", {"F", "1"}, {"X"}});
    b.set({"cut", {"G", "2"}, {"RightShoulder"}});
    b.set({"raise", {"R", "3"}, {"DPadUp"}});
    b.set({"lower", {"V", "4"}, {"DPadDown"}});
    b.set({"swing", {"Q", "5"}, {"LeftShoulder"}});
    b.set({"tip", {"T", "6"}, {"RightStick"}});
    b.set({"pause", {"P"}, {"Start"}});
    return b;
}

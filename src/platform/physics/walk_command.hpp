#pragma once

namespace rw {

/// What a walking character is asked to do; whoever drives it (sticks, keys, a bot) fills one each frame.
struct WalkCommand {
    float forward = 0;  ///< -1 backwards to 1 forwards
    float turn = 0;     ///< -1 left to 1 right, a share of the turn speed
    bool run = false;
    bool jump = false;  ///< taken only while on the ground
};

}  // namespace rw

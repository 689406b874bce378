#pragma once

namespace rw {

/// What the driver asks of a vehicle. Keys, a gamepad, the HUD's pedal and steer buttons or a bot fill one
/// and hand it to the vehicle every frame; the vehicle never asks who drives.
struct DriveCommand {
    float throttle = 0;   ///< 0 to 1
    float brake = 0;      ///< 0 to 1; with the automatic gearbox, held at a standstill it selects reverse
    float steer = 0;      ///< -1 full left to 1 full right
    float handbrake = 0;  ///< 0 to 1, on the rear wheels
};

}  // namespace rw

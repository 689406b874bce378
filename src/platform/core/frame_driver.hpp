#pragma once
// Who calls the frames: the program's own loop on the desktop, the browser's animation frame on the web.
#include <functional>

namespace rw {

/// Calls `frame` once per displayed frame until it returns false, then `finished` once. On the desktop this
/// is a plain loop and returns after `finished`. In the browser a page must hand control back between
/// frames, so each call runs in its own animation frame and this never returns: the caller's locals stay
/// alive for both callbacks, and whatever follows the call must go into `finished`.
void driveFrames(std::function<bool()> frame, std::function<void()> finished);

}  // namespace rw

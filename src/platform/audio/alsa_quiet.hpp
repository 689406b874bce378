#pragma once

namespace rw {

/// The ALSA library writes its own error lines to the terminal when a machine has no sound card, before the
/// audio driver gives up; the game reports that once itself. Turns those lines off where ALSA is present
/// (Linux); elsewhere, or without the library, it does nothing.
void quietAlsaLibrary();

}  // namespace rw

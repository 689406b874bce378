#pragma once
// What the game asks of the ALSA library (Linux) before SDL's audio driver opens it; elsewhere, or without the
// library, these do nothing.

namespace rw {

/// The ALSA library writes its own error lines to the terminal when a machine has no sound card, before the
/// audio driver gives up; the game reports that once itself. Turns those lines off.
void quietAlsaLibrary();

/// False when ALSA's default output cannot be opened (no card, nothing configured in its place): SDL's ALSA
/// driver plays there, so it could only fail, after starting a device watcher that takes up to a tenth of a
/// second to stop again. True where ALSA is absent (nothing to leave out) or the output opens.
bool alsaDefaultOutputOpens();

}  // namespace rw

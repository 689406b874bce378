#pragma once
// SIGTERM and SIGINT end the game at once, whatever it is doing. The first one asks the frame loop to stop
// after the frame under way, which lets the game close the normal way; if that has not happened within
// kQuitGraceSeconds (a frame stuck in a long load, say), or a second signal comes, the process ends there and
// then. Nothing is lost by that: the key-value store commits every write before it returns.

namespace app {

inline constexpr double kQuitGraceSeconds = 0.5;

/// Installs the handlers; call once, before SDL starts (it then leaves them alone). `graceSeconds` is the
/// frame loop's time to end itself after the first signal.
void installQuitOnSignal(double graceSeconds = kQuitGraceSeconds);
/// True once SIGTERM or SIGINT has come.
bool quitSignalled();
/// The signal that came, 0 for none: the process exits with 128 + it.
int quitSignal();

}  // namespace app

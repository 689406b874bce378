#pragma once
// The play scene's part of the state dump (`--dump-state`) and of what input scripts wait for and expect.
#include <string>
#include <utility>
#include <vector>

namespace rw {
class World;
}

using StateLines = std::vector<std::pair<std::string, std::string>>;

/// "GameController.<field>" for the class-wide flags (and, while a play scene runs, its controller's per-scene
/// flags), then "Dialog.<name>" = "open" for each of the play scene's dialogs that is up now: active and at
/// its shown place. A dialog that is not up is not listed.
StateLines gameplayStateLines(const rw::World& world);

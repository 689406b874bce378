#pragma once
#include <cstdio>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/input_script.hpp"

namespace rw {
class Engine;
class KeyValueStore;
}  // namespace rw

namespace app {

/// The state as `name = value` pairs: the game state record's scalar fields, the clocks, the active scene,
/// and the play scene's controller flags and open dialogs. Input scripts wait for and expect these.
std::vector<std::pair<std::string, std::string>> stateLines(const rw::Engine& engine);
/// One line of stateLines by its name, worked out alone; nothing for a name it does not list.
std::optional<std::string> stateField(const rw::Engine& engine, const std::string& name);
/// stateField on this engine, for input scripts.
StateQuery stateQuery(const rw::Engine& engine);
/// `--dump-state`: stateLines, one a line.
void printState(const rw::Engine& engine, std::FILE* out);
/// `--dump-prefs`: every stored key, sorted, `key = value` a line.
void printPrefs(const rw::KeyValueStore& store, std::FILE* out);

}  // namespace app

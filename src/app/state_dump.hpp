#pragma once
#include <cstdio>

namespace rw {
class Engine;
class KeyValueStore;
}  // namespace rw

namespace app {

/// `--dump-state`: the game state record's scalar fields, then the clocks and the active scene.
void printState(const rw::Engine& engine, std::FILE* out);
/// `--dump-prefs`: every stored key, sorted, `key = value` a line.
void printPrefs(const rw::KeyValueStore& store, std::FILE* out);

}  // namespace app

#include "app/state_dump.hpp"

#include <fmt/core.h>

#include "game/state/game_manager.hpp"
#include "platform/core/engine.hpp"
#include "platform/store/key_value_store.hpp"

namespace app {

void printState(const rw::Engine& engine, std::FILE* out) {
    for (const auto& [name, value] : GameManager::Instance().scalarFields())
        fmt::print(out, "GameManager.{} = {}\n", name, value);
    fmt::print(out, "Time.timeScale = {}\n", engine.time().timeScale);
    fmt::print(out, "Scene.active = {}\n", engine.scenes().active().name);
    fmt::print(out, "Scene.index = {}\n", engine.scenes().active().index);
}

void printPrefs(const rw::KeyValueStore& store, std::FILE* out) {
    for (const auto& [key, value] : store.entries()) fmt::print(out, "{} = {}\n", key, value);
}

}  // namespace app

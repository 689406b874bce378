#include "app/state_dump.hpp"

#include <fmt/core.h>

#include "game/gameplay/gameplay_state.hpp"
#include "game/state/game_manager.hpp"
#include "platform/ads/sandbox_ads.hpp"
#include "platform/core/engine.hpp"
#include "platform/store/key_value_store.hpp"

namespace app {

std::vector<std::pair<std::string, std::string>> stateLines(const rw::Engine& engine) {
    std::vector<std::pair<std::string, std::string>> out;
    for (const auto& [name, value] : GameManager::Instance().scalarFields())
        out.emplace_back("GameManager." + name, value);
    out.emplace_back("Time.timeScale", fmt::format("{}", engine.time().timeScale));
    out.emplace_back("Scene.active", engine.scenes().active().name);
    out.emplace_back("Scene.index", fmt::format("{}", engine.scenes().active().index));
    for (auto& line : gameplayStateLines(engine.world())) out.push_back(std::move(line));
    // A press meant for the game that lands on an ad shows here.
    if (const rw::SandboxAds* ads = engine.system<rw::SandboxAds>())
        out.emplace_back("Ads.clicks", fmt::format("{}", ads->stats().clicks));
    return out;
}

void printState(const rw::Engine& engine, std::FILE* out) {
    for (const auto& [name, value] : stateLines(engine)) fmt::print(out, "{} = {}\n", name, value);
}

void printPrefs(const rw::KeyValueStore& store, std::FILE* out) {
    for (const auto& [key, value] : store.entries()) fmt::print(out, "{} = {}\n", key, value);
}

}  // namespace app

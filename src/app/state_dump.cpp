#include "app/state_dump.hpp"

#include <fmt/core.h>

#include "game/gameplay/gameplay_state.hpp"
#include "game/state/game_manager.hpp"
#include "platform/ads/sandbox_ads.hpp"
#include "platform/core/engine.hpp"
#include "platform/store/key_value_store.hpp"

namespace app {

namespace {

constexpr std::string_view kGameManager = "GameManager.";

/// Every line but the game state record's: the clocks, the active scene, the play scene's, the ads'.
std::vector<std::pair<std::string, std::string>> otherLines(const rw::Engine& engine) {
    std::vector<std::pair<std::string, std::string>> out = {
        {"Time.timeScale", fmt::format("{}", engine.time().timeScale)},
        {"Scene.active", engine.scenes().active().name},
        {"Scene.index", fmt::format("{}", engine.scenes().active().index)},
    };
    for (auto& line : gameplayStateLines(engine.world())) out.push_back(std::move(line));
    // A press meant for the game that lands on an ad shows here.
    if (const rw::SandboxAds* ads = engine.system<rw::SandboxAds>())
        out.emplace_back("Ads.clicks", fmt::format("{}", ads->stats().clicks));
    return out;
}

}  // namespace

std::vector<std::pair<std::string, std::string>> stateLines(const rw::Engine& engine) {
    std::vector<std::pair<std::string, std::string>> out;
    for (const auto& [name, value] : GameManager::Instance().scalarFields())
        out.emplace_back(std::string(kGameManager) + name, value);
    for (auto& line : otherLines(engine)) out.push_back(std::move(line));
    return out;
}

std::optional<std::string> stateField(const rw::Engine& engine, const std::string& name) {
    // An input script waits on a field or two a frame: the game state record, the larger part, is asked
    // for the one field alone.
    if (name.rfind(kGameManager, 0) == 0)
        return GameManager::Instance().scalarField(std::string_view(name).substr(kGameManager.size()));
    for (auto& [key, value] : otherLines(engine))
        if (key == name) return std::move(value);
    return std::nullopt;
}

StateQuery stateQuery(const rw::Engine& engine) {
    return [&engine](const std::string& name) { return stateField(engine, name); };
}

void printState(const rw::Engine& engine, std::FILE* out) {
    for (const auto& [name, value] : stateLines(engine)) fmt::print(out, "{} = {}\n", name, value);
}

void printPrefs(const rw::KeyValueStore& store, std::FILE* out) {
    for (const auto& [key, value] : store.entries()) fmt::print(out, "{} = {}\n", key, value);
}

}  // namespace app

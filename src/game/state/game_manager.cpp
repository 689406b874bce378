/*
 * Creates the shared record on demand and turns its scalar members into text. Both text functions
 * expand the header's scalar list, so names, order and members cannot drift apart.
 */
#include "game/state/game_manager.hpp"

#include <fmt/format.h>

std::unique_ptr<GameManager> GameManager::instance;

GameManager& GameManager::Instance() {
    // The fresh-record values are the members' initialisers, in RW_GAME_MANAGER_SCALARS.
    if (!instance) instance = std::make_unique<GameManager>();
    return *instance;
}

// References obtained from Instance() earlier dangle after this; fetch the record again.
void GameManager::ResetForTests() { instance.reset(); }

namespace {

// Without this overload a bool would be promoted to int and print as 1 or 0.
std::string text(bool v) { return v ? "true" : "false"; }
std::string text(int v) { return fmt::format("{}", v); }
std::string text(float v) { return fmt::format("{}", v); }

}  // namespace

std::vector<std::pair<std::string, std::string>> GameManager::scalarFields() const {
    std::vector<std::pair<std::string, std::string>> out;
    auto add = [&out](const char* name, auto value) { out.emplace_back(name, text(value)); };
#define RW_DUMP_SCALAR(type, name, fresh) add(#name, name);
    RW_GAME_MANAGER_SCALARS(RW_DUMP_SCALAR)
#undef RW_DUMP_SCALAR
    return out;
}

std::optional<std::string> GameManager::scalarField(std::string_view field) const {
// Expands to one comparison per scalar; the match is exact and case-sensitive, so "arrow" does not
// find `ARROW`.
#define RW_FIND_SCALAR(type, name, fresh) \
    if (field == #name) return text(name);
    RW_GAME_MANAGER_SCALARS(RW_FIND_SCALAR)
#undef RW_FIND_SCALAR
    return std::nullopt;
}

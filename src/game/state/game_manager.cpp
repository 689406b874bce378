/*
 * Creates the shared state record on demand and lists its scalar fields as text. Instance() hands
 * out a reference to one heap object, so a change made by one component is seen by the others at
 * once. scalarFields() reads that object field by field through the text overloads.
 */
#include "game/state/game_manager.hpp"

#include <fmt/format.h>

std::unique_ptr<GameManager> GameManager::instance;

GameManager& GameManager::Instance() {
    // The fresh-record values (gameplay, firsttimetag, showtag, time true; b, a, i_CurrentLevel, i_GameMode, i,
    // current_Color 1) are the members' initialisers.
    if (!instance) instance = std::make_unique<GameManager>();
    return *instance;
}

// References obtained from Instance() earlier dangle after this, so callers must fetch the record
// again.
void GameManager::ResetForTests() { instance.reset(); }

namespace {

// The overload follows the field's type: a bool matches this one exactly and prints "true", not
// "1".
std::string text(bool v) { return v ? "true" : "false"; }
std::string text(int v) { return fmt::format("{}", v); }
// The plain {} format gives the shortest text that reads back to the same float: 0.1f prints as
// 0.1.
std::string text(float v) { return fmt::format("{}", v); }

}  // namespace

// The list is kept by hand: a new bool, int or float member needs its own line here, at its place
// in the declaration order. The object references are left out.
std::vector<std::pair<std::string, std::string>> GameManager::scalarFields() const {
    std::vector<std::pair<std::string, std::string>> out;
    auto add = [&out](const char* name, auto value) { out.emplace_back(name, text(value)); };
    add("gameplay", gameplay);
    add("hadlercollided", hadlercollided);
    add("b_ExitDialogEnable", b_ExitDialogEnable);
    add("b", b);
    add("drill", drill);
    add("a", a);
    add("dum", dum);
    add("up", up);
    add("cut", cut);
    add("down", down);
    add("right", right);
    add("left", left);
    add("hurryup", hurryup);
    add("b_IsFirstTime", b_IsFirstTime);
    add("b_HeadLightStatus", b_HeadLightStatus);
    add("b_GearBoxFlag1", b_GearBoxFlag1);
    add("b_GearBoxFlag2", b_GearBoxFlag2);
    add("b_IsDialogOpened", b_IsDialogOpened);
    add("b_IsMenuDialogOpened", b_IsMenuDialogOpened);
    add("b_IsTimeEnable", b_IsTimeEnable);
    add("b_IsGameOver", b_IsGameOver);
    add("b_IsDialogEnabled", b_IsDialogEnabled);
    add("firsttimetag", firsttimetag);
    add("showtag", showtag);
    add("time", time);
    add("check", check);
    add("i_AcceleratorValue", i_AcceleratorValue);
    add("i_CurrentLevel", i_CurrentLevel);
    add("i_GameMode", i_GameMode);
    add("ARROW", ARROW);
    add("f_Munites", f_Munites);
    add("f_Seconds", f_Seconds);
    add("f_Miliseconds", f_Miliseconds);
    add("i", i);
    // Declared after the block of object references, so it directly follows `i` here.
    add("bus_Number", bus_Number);
    add("current_Color", current_Color);
    add("f_Timer", f_Timer);
    return out;
}

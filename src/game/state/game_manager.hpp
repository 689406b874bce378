#pragma once
// The one process-wide record of game state that every component shares: level, mode and vehicle, the machine's
// moving parts, the countdown, the dialog flags and the play scene's objects looked up once per level.
// A plain object, not a component, so it lives across every scene load; it is never written to disk.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/object_ref.hpp"

/// Every bool, int and float of the record, with its fresh value, declared once: the members and the state
/// dump are both made from this list, so a field added here is in the dump too.
#define RW_GAME_MANAGER_SCALARS(X) \
    X(bool, gameplay, true) \
    X(bool, hadlercollided, false) \
    X(bool, b_ExitDialogEnable, false) \
    X(int, b, 1) \
    X(bool, drill, false) \
    X(int, a, 1) \
    X(bool, dum, false) \
    X(bool, up, false) \
    X(bool, cut, false) \
    X(bool, down, false) \
    X(bool, right, false) \
    X(bool, left, false) \
    X(bool, hurryup, false) \
    X(bool, b_IsFirstTime, false) \
    X(bool, b_HeadLightStatus, false) \
    X(bool, b_GearBoxFlag1, false) \
    X(bool, b_GearBoxFlag2, false) \
    X(bool, b_IsDialogOpened, false) \
    X(bool, b_IsMenuDialogOpened, false) \
    X(bool, b_IsTimeEnable, false) \
    X(bool, b_IsGameOver, false) \
    X(bool, b_IsDialogEnabled, false) \
    X(bool, firsttimetag, true) \
    X(bool, showtag, true) \
    X(bool, time, true) \
    X(bool, check, false) \
    X(int, i_AcceleratorValue, 0) \
    X(int, i_CurrentLevel, 1) \
    X(int, i_GameMode, 1) \
    X(bool, ARROW, false) \
    X(float, f_Munites, 0) \
    X(float, f_Seconds, 0) \
    X(float, f_Miliseconds, 0) \
    X(int, i, 1) \
    X(int, bus_Number, 0) \
    X(int, current_Color, 1) \
    X(float, f_Timer, 0)

/// The play scene's objects, looked up once per level; ids, so not in the state dump.
#define RW_GAME_MANAGER_REFS(X) \
    X(go_SpeedText) \
    X(go_Level1) \
    X(go_Level11) \
    X(go_Level12) \
    X(go_Level2) \
    X(go_Level21) \
    X(go_Level3) \
    X(go_Level31) \
    X(go_Level4) \
    X(go_Level41) \
    X(go_Level42) \
    X(go_Level5) \
    X(go_Level6) \
    X(go_Level7) \
    X(go_Level71) \
    X(go_Level72) \
    X(go_Level73) \
    X(go_Level74) \
    X(go_Level8) \
    X(go_Level9) \
    X(go_Level10) \
    X(go_Mission) \
    X(go_MissionImage) \
    X(go_MainCamera) \
    X(go_Timer) \
    X(charCamera) \
    X(go_Level1Camera) \
    X(go_Level2Camera) \
    X(go_Level3Camera) \
    X(go_Level4Camera) \
    X(go_Level5Camera) \
    X(go_Level6Camera) \
    X(go_Level7Camera) \
    X(go_Level8Camera) \
    X(go_Level9Camera) \
    X(go_Level10Camera) \
    X(go_Tk2DCamera)

class GameManager {
public:
    /// The record, created on first access and kept until the process ends. Every component goes through here.
    static GameManager& Instance();

    /// Drops the record so the next Instance() makes a fresh one. Tests only: the game never resets it.
    static void ResetForTests();

    /// Every bool, int and float field in the order of RW_GAME_MANAGER_SCALARS, as (name, value text): bools
    /// as true/false, floats in their shortest exact form.
    std::vector<std::pair<std::string, std::string>> scalarFields() const;
    /// One of them by name, as scalarFields() gives it; nothing for a name that is none of them.
    std::optional<std::string> scalarField(std::string_view name) const;

#define RW_DECLARE_SCALAR(type, name, fresh) type name = fresh;
    RW_GAME_MANAGER_SCALARS(RW_DECLARE_SCALAR)
#undef RW_DECLARE_SCALAR
#define RW_DECLARE_REF(name) rw::ObjectRef name;
    RW_GAME_MANAGER_REFS(RW_DECLARE_REF)
#undef RW_DECLARE_REF

private:
    static std::unique_ptr<GameManager> instance;
};

#pragma once
// The one process-wide record of game state that every component shares: level, mode and vehicle, the machine's
// moving parts, the countdown, the dialog flags and the play scene's objects looked up once per level.
// A plain object, not a component, so it lives across every scene load; it is never written to disk.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/object_ref.hpp"

class GameManager {
public:
    /// The record, created on first access and kept until the process ends. Every component goes through here.
    static GameManager& Instance();

    /// Drops the record so the next Instance() makes a fresh one. Tests only: the game never resets it.
    static void ResetForTests();

    /// Every bool, int and float field in declaration order, as (name, value text): bools as true/false,
    /// floats in their shortest exact form.
    std::vector<std::pair<std::string, std::string>> scalarFields() const;

    bool gameplay = true;
    bool hadlercollided = false;
    bool b_ExitDialogEnable = false;
    int b = 1;
    bool drill = false;
    int a = 1;
    bool dum = false;
    bool up = false;
    bool cut = false;
    bool down = false;
    bool right = false;
    bool left = false;
    bool hurryup = false;
    bool b_IsFirstTime = false;
    bool b_HeadLightStatus = false;
    bool b_GearBoxFlag1 = false;
    bool b_GearBoxFlag2 = false;
    bool b_IsDialogOpened = false;
    bool b_IsMenuDialogOpened = false;
    bool b_IsTimeEnable = false;
    bool b_IsGameOver = false;
    bool b_IsDialogEnabled = false;
    bool firsttimetag = true;
    bool showtag = true;
    bool time = true;
    bool check = false;
    int i_AcceleratorValue = 0;
    int i_CurrentLevel = 1;
    int i_GameMode = 1;
    bool ARROW = false;
    float f_Munites = 0;
    float f_Seconds = 0;
    float f_Miliseconds = 0;
    int i = 1;
    rw::ObjectRef go_SpeedText;
    rw::ObjectRef go_Level1;
    rw::ObjectRef go_Level11;
    rw::ObjectRef go_Level12;
    rw::ObjectRef go_Level2;
    rw::ObjectRef go_Level21;
    rw::ObjectRef go_Level3;
    rw::ObjectRef go_Level31;
    rw::ObjectRef go_Level4;
    rw::ObjectRef go_Level41;
    rw::ObjectRef go_Level42;
    rw::ObjectRef go_Level5;
    rw::ObjectRef go_Level6;
    rw::ObjectRef go_Level7;
    rw::ObjectRef go_Level71;
    rw::ObjectRef go_Level72;
    rw::ObjectRef go_Level73;
    rw::ObjectRef go_Level74;
    rw::ObjectRef go_Level8;
    rw::ObjectRef go_Level9;
    rw::ObjectRef go_Level10;
    rw::ObjectRef go_Mission;
    rw::ObjectRef go_MissionImage;
    rw::ObjectRef go_MainCamera;
    rw::ObjectRef go_Timer;
    rw::ObjectRef charCamera;
    rw::ObjectRef go_Level1Camera;
    rw::ObjectRef go_Level2Camera;
    rw::ObjectRef go_Level3Camera;
    rw::ObjectRef go_Level4Camera;
    rw::ObjectRef go_Level5Camera;
    rw::ObjectRef go_Level6Camera;
    rw::ObjectRef go_Level7Camera;
    rw::ObjectRef go_Level8Camera;
    rw::ObjectRef go_Level9Camera;
    rw::ObjectRef go_Level10Camera;
    rw::ObjectRef go_Tk2DCamera;
    int bus_Number = 0;
    int current_Color = 1;
    float f_Timer = 0;

private:
    static std::unique_ptr<GameManager> instance;
};

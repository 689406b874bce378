#pragma once
#include <cstdint>

/// The sound cues callers pass to SoundsManager::Play_Sound.
enum class SoundsLocation : int32_t {
    MainMenu = 0,
    GamePlayMusic = 1,
    Pause = 2,
    LevelComplete = 3,
    LevelFail = 4,
    pickup = 5,
    ButtonSound = 6,
    PlayBtnSoun = 7,
    N_P_BtnSoun = 8,
    Resume = 9,
    LevelBtn = 10,
    drill = 11,
};

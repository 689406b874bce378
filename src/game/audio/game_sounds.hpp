#pragma once
// The game's sounds, made in code by name: scene files name them in their audio sources' "clip" field.
#include <vector>

#include "platform/audio/audio_mixer.hpp"
#include "platform/audio/clip_library.hpp"

namespace game_sounds {

inline constexpr const char* MenuMusic = "menu_music";
inline constexpr const char* GameplayMusic = "gameplay_music";
inline constexpr const char* ButtonClick = "button_click";
inline constexpr const char* PlayButton = "play_button";
inline constexpr const char* NextPreviousButton = "next_prev_button";
inline constexpr const char* LevelComplete = "level_complete";
inline constexpr const char* LevelFail = "level_fail";
inline constexpr const char* Pickup = "pickup";
inline constexpr const char* LevelButton = "level_button";
inline constexpr const char* Drill = "drill";
inline constexpr const char* EngineHum = "engine_hum";  ///< loop; its source's pitch follows the vehicle's revs
inline constexpr const char* HydraulicArm = "hydraulic_arm";
/// The pump's whine in the hydraulic clip: between two notes of the scale, so no music or engine partial sits
/// on it and the ear picks it out over the idling engine.
inline constexpr double kHydraulicWhineHz = 1357;
inline constexpr const char* Tipping = "tipping";
inline constexpr const char* MixerDrum = "mixer_drum";
inline constexpr const char* Cutting = "cutting";
inline constexpr const char* ConcretePour = "concrete_pour";

/// Every name above, in that order.
const std::vector<const char*>& all();
/// Names of the clips made to loop seamlessly.
bool loops(const char* name);

/// On the master group: the music's loudest moment and the loudest effect's together stay under the mixer's
/// soft knee, so a jingle over the music is never bent.
inline constexpr float kHeadroomDecibels = -3.f;

/// The mixer groups the game's sources route into: "BG_Sound" (effects) and "Music", each exposing a volume
/// parameter of its name; and the master group's headroom.
void addMixerGroups(rw::AudioMixer& mixer);
/// Declares every recipe above in the library (each is made on first use).
void addRecipes(rw::ClipLibrary& clips);

/// The two music loops (music_tracks.cpp).
rw::AudioClip menuMusic();
rw::AudioClip gameplayMusic();
/// Every effect's recipe (sound_effects.cpp).
void addEffectRecipes(rw::ClipLibrary& clips);

}  // namespace game_sounds

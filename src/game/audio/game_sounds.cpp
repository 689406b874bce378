/*
 * Lists the game's clip names, tells which of them loop, and fills the mixer and clip library that
 * registerSoundsManager hands over.
 */
#include "game/audio/game_sounds.hpp"

#include <string>

namespace game_sounds {

const std::vector<const char*>& all() {
    static const std::vector<const char*> names = {MenuMusic, GameplayMusic, ButtonClick, PlayButton,
                                                   NextPreviousButton, LevelComplete, LevelFail, Pickup,
                                                   LevelButton, Drill, EngineHum, HydraulicArm, Tipping, MixerDrum,
                                                   Cutting, ConcretePour};
    return names;
}

bool loops(const char* name) {
    // Copied to a string so that each == compares characters; two const char* would compare
    // addresses, and an equal name held elsewhere could fail to match. The name must not be null.
    const std::string n = name;
    return n == MenuMusic || n == GameplayMusic || n == Drill || n == EngineHum || n == HydraulicArm || n == MixerDrum ||
           n == Cutting || n == ConcretePour;
}

void addMixerGroups(rw::AudioMixer& mixer) {
    mixer.addGroup("BG_Sound");
    mixer.addGroup("Music");
    mixer.setFloat("Master", kHeadroomDecibels);
}

void addRecipes(rw::ClipLibrary& clips) {
    clips.addRecipe(MenuMusic, menuMusic);
    clips.addRecipe(GameplayMusic, gameplayMusic);
    addEffectRecipes(clips);
}

}  // namespace game_sounds

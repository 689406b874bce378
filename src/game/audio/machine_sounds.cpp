#include "game/audio/machine_sounds.hpp"

#include "game/audio/game_sounds.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/audio/motion_sound.hpp"
#include "platform/core/game_object.hpp"

namespace machine_sounds {

namespace {
struct Voice {
    const char* clip;
    float volume;  ///< under the music: the player hears the machine, not only the machine
};

Voice voiceFor(std::string_view part) {
    if (part == "cutt") return {game_sounds::Cutting, 0.5f};
    if (part == "Mixer") return {game_sounds::MixerDrum, 0.4f};
    if (part.substr(0, 4) == "Sand") return {game_sounds::ConcretePour, 0.5f};
    return {game_sounds::HydraulicArm, 0.3f};
}
}  // namespace

const char* clipFor(std::string_view part) { return voiceFor(part).clip; }

void fit(rw::GameObject& part) {
    if (part.getComponent<rw::MotionSound>()) return;
    const Voice voice = voiceFor(part.name());
    auto* source = part.getComponent<rw::AudioSource>();
    if (!source) source = part.addComponent<rw::AudioSource>();
    source->setClip(voice.clip);
    source->setVolume(voice.volume);
    source->setGroup("BG_Sound");
    source->setSpatial(true);
    source->setDistances(12, 120);
    part.addComponent<rw::MotionSound>();
}

}  // namespace machine_sounds

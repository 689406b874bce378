#include "game/audio/machine_sounds.hpp"

#include "game/audio/game_sounds.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/audio/motion_sound.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/world.hpp"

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
    // A working pump a few decibels over the idling engine and under the music.
    return {game_sounds::HydraulicArm, 0.65f};
}

/// Placed in the world on the part: full level within 12 m, fading out to 120 m.
void place(rw::AudioSource& source, const Voice& voice) {
    source.setClip(voice.clip);
    source.setVolume(voice.volume);
    source.setGroup("BG_Sound");
    source.setSpatial(true);
    source.setDistances(12, 120);
}
}  // namespace

const char* clipFor(std::string_view part) { return voiceFor(part).clip; }

void fit(rw::GameObject& part) {
    if (part.getComponent<rw::MotionSound>()) return;
    auto* source = part.getComponent<rw::AudioSource>();
    if (!source) source = part.addComponent<rw::AudioSource>();
    place(*source, voiceFor(part.name()));
    part.addComponent<rw::MotionSound>();
}

void tip(rw::GameObject& body) {
    rw::GameObject* holder = body.findChild("tipping");
    if (!holder) holder = &body.world().create("tipping", &body);
    auto* source = holder->getComponent<rw::AudioSource>();
    if (!source) {
        source = holder->addComponent<rw::AudioSource>();
        place(*source, {game_sounds::Tipping, 0.6f});
    }
    source->play();
}

}  // namespace machine_sounds

/*
 * Turns a component's settings into commands for one mixer voice. play() borrows a voice from the
 * AudioSystem, tags it with a fresh play id and sends Start; later changes go through
 * sendToVoice() with that same voice and id. Setters store their value and call pushParams(),
 * which rebuilds the full parameter set. The voice ends either through stop(), which hands it
 * back, or through voiceFinished(), which the AudioSystem calls when the mixer reports the end.
 */
#include "platform/audio/audio_source.hpp"

#include <algorithm>
#include <cmath>

#include "platform/audio/audio_listener.hpp"
#include "platform/audio/audio_system.hpp"
#include "platform/audio/motion_sound.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/log.hpp"

namespace rw {

namespace {
// The finite test comes first because std::clamp hands NaN straight back.
float sanitised(float value, float low, float high, float fallback) {
    return std::isfinite(value) ? std::clamp(value, low, high) : fallback;
}
}  // namespace

void AudioSource::describe(TypeBuilder<AudioSource>& t) {
    t.field("clip", &AudioSource::m_clip)
        .field("loop", &AudioSource::m_loop)
        .field("volume", &AudioSource::m_volume)
        .field("pitch", &AudioSource::m_pitch)
        .field("group", &AudioSource::m_group)
        .field("ignoreListenerVolume", &AudioSource::m_ignoreListenerVolume)
        .field("ignoreListenerPause", &AudioSource::m_ignoreListenerPause)
        .field("playOnAwake", &AudioSource::m_playOnAwake)
        .field("spatial", &AudioSource::m_spatial)
        .field("minDistance", &AudioSource::m_minDistance)
        .field("maxDistance", &AudioSource::m_maxDistance)
        .method("play", &AudioSource::play)
        .method("pause", &AudioSource::pause)
        .method("unPause", &AudioSource::unPause)
        .method("stop", &AudioSource::stop);
}

AudioSystem* AudioSource::audio() const { return engine().system<AudioSystem>(); }

VoiceParams AudioSource::params(AudioSystem& audio) {
    VoiceParams p;
    // Scene files set the fields directly, so every value is checked on its way to the mixer.
    p.volume = sanitised(m_volume, 0.f, 1.f, 0.f);
    // A pitch that is not finite falls back to normal speed, whereas such a volume falls back to
    // silence.
    p.pitch = sanitised(m_pitch, 0.05f, 4.f, 1.f);
    p.loop = m_loop;
    p.ignoreListenerVolume = m_ignoreListenerVolume;
    p.ignoreListenerPause = m_ignoreListenerPause;
    if (m_spatial) place(p, audio);
    if (!m_group.empty()) {
        const int index = audio.mixer().groupIndex(m_group);
        // An unknown group leaves p.group at its default. The name is remembered so that repeated
        // parameter pushes don't log again, while a different unknown name does.
        if (index >= 0) {
            p.group = uint8_t(index);
        } else if (m_reportedGroup != m_group) {
            log::error("audio source '{}': no mixer group '{}', playing through the master", gameObject().name(), m_group);
            m_reportedGroup = m_group;
        }
    }
    return p;
}

void AudioSource::place(VoiceParams& p, const AudioSystem& audio) const {
    const ListenerPose* listener = audio.listenerPose();
    // Until a listener pose exists the sound keeps its plain volume and pan.
    if (!listener) return;
    const float nearest = sanitised(m_minDistance, 0.1f, 1e4f, 5.f);
    // Keeping the far range at least 0.1 beyond the near one, even when the fields are swapped or
    // equal, keeps the divisor of the edge fade above zero.
    const float farthest = std::max(sanitised(m_maxDistance, 0.1f, 1e5f, 80.f), nearest + 0.1f);
    const Vec3 offset = gameObject().position() - listener->position;
    const float distance = glm::length(offset);
    if (!std::isfinite(distance)) return;
    // Inverse distance past the near range, eased to nothing at the far one so a sound never pops off.
    const float rolloff = distance <= nearest ? 1.f : nearest / distance;
    const float edge = std::clamp((farthest - distance) / (farthest - nearest), 0.f, 1.f);
    // With the default range of 5 to 80, a source 20 away gets a rolloff of 5/20 = 0.25 and an
    // edge of 60/75 = 0.8, so it plays at 0.2 of its volume.
    p.volume *= rolloff * edge;
    // Sideways share of the direction; a source nearly on the listener sits in the middle.
    if (distance > 1e-3f) {
        const float sideways = glm::dot(offset / distance, listener->right);
        // Pan widens over the first 2 units of distance: a source exactly to the right gives 0.5
        // at 1 unit and 1 from 2 units on.
        p.pan = std::clamp(sideways, -1.f, 1.f) * std::min(1.f, distance / 2.f);
    }
}

void AudioSource::setSpatial(bool on) {
    m_spatial = on;
    pushParams();
}

void AudioSource::setDistances(float minDistance, float maxDistance) {
    m_minDistance = minDistance;
    m_maxDistance = maxDistance;
    pushParams();
}

void AudioSource::play() {
    AudioSystem* system = audio();
    if (!system) return;
    // A paused source still owns its voice, so it resumes there and skips the clip lookup and
    // voice request below.
    if (m_state == State::Paused) {
        unPause();
        return;
    }
    if (!isActiveAndEnabled()) {
        log::warn("audio source '{}': cannot play while disabled", gameObject().name());
        return;
    }
    const AudioClip* clip = system->clips().find(m_clip);
    // An unknown clip also ends whatever this source was playing.
    if (!clip) {
        stop();
        return;
    }
    // Playing again starts on a fresh voice while the old one fades out: restarting in place would cut it.
    if (m_voice >= 0) {
        // Stop has to go out while m_voice and m_playId still describe the old sound; both are
        // replaced below. The released slot is marked as fading, so the request that follows gets
        // a different one.
        sendToVoice(MixerCommand::Kind::Stop);
        system->releaseVoice(m_voice);
    }
    m_voice = system->acquireVoice(id(), m_clip);
    if (m_voice < 0) {
        m_state = State::Stopped;
        return;
    }
    MixerCommand c;
    c.kind = MixerCommand::Kind::Start;
    c.voice = uint16_t(m_voice);
    // The fresh id lets voiceFinished() tell this play from earlier ones whose end is reported
    // late.
    c.playId = m_playId = system->nextPlayId();
    c.clip = clip;
    c.params = params(*system);
    system->send(c);
    m_state = State::Playing;
}

void AudioSource::sendToVoice(MixerCommand::Kind kind) {
    AudioSystem* system = audio();
    // Without a voice there is nothing to address, so calls on a stopped source do nothing.
    if (!system || m_voice < 0) return;
    MixerCommand c;
    c.kind = kind;
    c.voice = uint16_t(m_voice);
    c.playId = m_playId;
    if (kind == MixerCommand::Kind::Params) c.params = params(*system);
    system->send(c);
}

void AudioSource::pause() {
    if (m_state != State::Playing) return;
    sendToVoice(MixerCommand::Kind::Pause);
    m_state = State::Paused;
}

void AudioSource::unPause() {
    if (m_state != State::Paused) return;
    sendToVoice(MixerCommand::Kind::Resume);
    m_state = State::Playing;
}

void AudioSource::stop() {
    // The command must be sent before m_voice is cleared, because sendToVoice() returns early on a
    // negative voice.
    if (m_voice >= 0) {
        sendToVoice(MixerCommand::Kind::Stop);
        if (AudioSystem* system = audio()) system->releaseVoice(m_voice);
        m_voice = -1;
    }
    m_state = State::Stopped;
}

void AudioSource::voiceFinished(uint32_t playId) {
    // A late report about an earlier play must not stop the current one. No Stop or release is
    // needed here, since the AudioSystem has already cleared the slot.
    if (playId != m_playId) return;
    m_voice = -1;
    m_state = State::Stopped;
}

void AudioSource::pushParams() {
    // Paused voices are updated too, so they resume with current settings. A stopped source needs
    // no command because play() builds its parameters afresh.
    if (m_state != State::Stopped) sendToVoice(MixerCommand::Kind::Params);
}

void AudioSource::setClip(const std::string& name) {
    // Setting the same name again leaves a playing sound undisturbed.
    if (name == m_clip) return;
    stop();
    m_clip = name;
}

void AudioSource::setVolume(float volume) {
    m_volume = sanitised(volume, 0.f, 1.f, 0.f);
    pushParams();
}

void AudioSource::setPitch(float pitch) {
    m_pitch = sanitised(pitch, 0.05f, 4.f, 1.f);
    pushParams();
}

void AudioSource::setLoop(bool loop) {
    m_loop = loop;
    pushParams();
}

void AudioSource::setGroup(const std::string& group) {
    m_group = group;
    pushParams();
}

void AudioSource::setIgnoreListenerVolume(bool ignore) {
    m_ignoreListenerVolume = ignore;
    pushParams();
}

void AudioSource::setIgnoreListenerPause(bool ignore) {
    m_ignoreListenerPause = ignore;
    pushParams();
}

void AudioSource::onEnable() {
    if (m_playOnAwake) play();
}

// Stopping here returns the voice, so a disabled source doesn't keep one of the limited slots.
void AudioSource::onDisable() { stop(); }

void AudioSource::onDestroy() { stop(); }

void registerAudioComponents(TypeRegistry& types) {
    types.add<AudioSource>();
    types.add<AudioListener>();
    types.add<MotionSound>();
}

}  // namespace rw

/*
 * Connects sources, mixer and output device, and keeps track of which source owns which voice.
 * Sources acquire a slot, send commands through send() and release the slot again; the mixer
 * answers with events that drainEvents() matches to slots by play id. A slot goes from free to
 * taken, and then either straight back to free when its clip ends or through a fading stage when
 * it is released early. Each frame update() advances the device and handles events, and
 * lateUpdate() settles the listener pose.
 */
#include "platform/audio/audio_system.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/audio/audio_device.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/core/component.hpp"
#include "platform/core/log.hpp"
#include "platform/core/time.hpp"

namespace rw {

AudioSystem::AudioSystem(AudioSettings settings) {
    m_clips.setSilent(!settings.synthesise);
    if (settings.useDevice) {
        auto opened = AudioDevice::open(settings.sampleRate, settings.bufferFrames);
        if (opened)
            m_device = std::move(*opened);
        else
            log::info("audio: {}; the game plays silently", opened.error());
    }
    // The null device stands in when sound is off or the open failed, so the rest of the class can
    // use m_device without a check.
    if (!m_device) m_device = AudioDevice::openNull(settings.sampleRate);
    // The mixer runs at the rate the device reports, which is why the device is opened first and
    // started last.
    m_mixer = std::make_unique<Mixer>(m_device->sampleRate());
    m_audioMixer = std::make_unique<AudioMixer>(*m_mixer);
    m_device->start(*m_mixer);
}

// The device reads from the mixer, so it is destroyed explicitly before the members it depends on.
AudioSystem::~AudioSystem() { m_device.reset(); }

bool AudioSystem::audible() const { return m_device->audible(); }

void AudioSystem::setListenerVolume(float volume) {
    m_listenerVolume = std::isfinite(volume) ? std::clamp(volume, 0.f, 1.f) : 0.f;
    sendListener();
}

void AudioSystem::setListenerPaused(bool paused) {
    m_listenerPaused = paused;
    sendListener();
}

// Volume and pause travel in one command, so a setter stores its own value first and the other one
// is sent along unchanged.
void AudioSystem::sendListener() {
    MixerCommand c;
    c.kind = MixerCommand::Kind::Listener;
    c.value = m_listenerVolume;
    c.paused = m_listenerPaused;
    send(c);
}

void AudioSystem::setListenerPose(const ListenerPose& pose) {
    m_pose = pose;
    m_hasPose = true;
}

void AudioSystem::offerListenerPose(const ListenerPose& pose, int priority) {
    // Within a frame the highest priority wins and a tie goes to the later offer: after an offer
    // of 2, another 2 replaces it and a 1 is ignored.
    if (m_hasOffer && priority < m_offeredPriority) return;
    m_offered = pose;
    m_offeredPriority = priority;
    m_hasOffer = true;
    if (!m_hasPose) setListenerPose(pose);  // the first listener is heard at once
}

void AudioSystem::setMuted(bool muted) {
    m_muted = muted;
    MixerCommand c;
    // Muting uses its own gain, so the listener volume is still intact when sound comes back.
    c.kind = MixerCommand::Kind::MasterGain;
    c.value = muted ? 0.f : 1.f;
    send(c);
}

bool AudioSystem::render(float* stereo, int frames) {
    // An audible device mixes on its own thread, and a second caller would take samples out of its
    // stream.
    if (m_device->audible()) {
        log::error("audio: render by hand refused, the sound device is mixing");
        return false;
    }
    m_mixer->render(stereo, frames);
    drainEvents();
    return true;
}

int AudioSystem::voicesInUse() const {
    // Voices that are fading out don't count here, though acquireVoice() can't hand them out yet.
    return int(std::count_if(m_voices.begin(), m_voices.end(), [](const VoiceOwner& v) { return v.taken; }));
}

void AudioSystem::update(const Time& time) {
    // Unscaled time keeps the null device at real pace whatever the game's time scale. Advancing
    // before draining lets clips that end in this step be reported in the same frame.
    m_device->advance(time.unscaledDeltaTime);
    drainEvents();
    reportUnderruns();
}

void AudioSystem::lateUpdate(const Time&) {
    // The winning offer is applied before the loop, so spatial sources are placed against this
    // frame's listener.
    if (m_hasOffer) setListenerPose(m_offered);
    m_hasOffer = false;
    for (const VoiceOwner& owner : m_voices) {
        AudioSource* source = owner.taken ? owner.source.get() : nullptr;
        if (source && source->spatial()) source->pushParams();
    }
}

void AudioSystem::reportUnderruns() {
    const AudioDevice::Underruns now = m_device->underruns();
    // The device's count is a running total, so a line is logged only when it has changed since
    // the last one.
    if (now.count == m_reportedUnderruns) return;
    log::debug("audio: {} underruns so far, {} frames of silence in all", now.count, now.frames);
    m_reportedUnderruns = now.count;
}

void AudioSystem::drainEvents() {
    MixerEvent e;
    while (m_mixer->pollEvent(e)) {
        if (e.voice >= m_voices.size()) continue;
        VoiceOwner& owner = m_voices[e.voice];
        // A voice restarted since it finished carries a newer play id: that news is stale.
        if (owner.playId != e.playId) continue;
        // The source gave this voice up earlier, so the slot is freed without telling it.
        if (owner.fadingOut) {
            owner = {};
            continue;
        }
        if (!owner.taken) continue;
        // The pointer is taken out before the slot is cleared, and the slot is cleared before the
        // call, so the source finds its voice already free.
        AudioSource* source = owner.source.get();
        owner = {};
        if (source) source->voiceFinished(e.playId);
    }
}

int AudioSystem::acquireVoice(AudioSource& source, const std::string& clipName) {
    for (size_t i = 0; i < m_voices.size(); ++i) {
        if (!m_voices[i].taken && !m_voices[i].fadingOut) {
            m_voices[i].taken = true;
            m_voices[i].source = &source;
            return int(i);
        }
    }
    log::warn("audio: all {} voices busy, '{}' not played", Mixer::kMaxVoices, clipName);
    return -1;
}

void AudioSystem::releaseVoice(int voice) {
    // The slot stays taken while the voice fades out, so a new sound never cuts the fade short.
    if (voice >= 0 && size_t(voice) < m_voices.size()) {
        VoiceOwner& owner = m_voices[size_t(voice)];
        // The play id is left in place: drainEvents() needs it to recognise the end of the fade
        // and free the slot.
        owner.taken = false;
        owner.source.reset();
        owner.fadingOut = true;
    }
}

void AudioSystem::send(const MixerCommand& command) {
    // Records which play the slot now belongs to, so that end events of earlier plays no longer
    // match.
    if (command.kind == MixerCommand::Kind::Start && command.voice < m_voices.size())
        m_voices[command.voice].playId = command.playId;
    if (m_mixer->send(command)) {
        m_reportedFull = false;
        return;
    }
    // A full queue is logged once, and again only after a command has got through in between.
    if (!m_reportedFull) log::error("audio: command queue full, a sound change was dropped");
    m_reportedFull = true;
}

}  // namespace rw

/*
 * Mixes the playing voices into one mono block and writes it to both stereo channels. render()
 * first applies the queued commands, then works block by block: renderBlock() refreshes each
 * voice's target gain, mixVoice() resamples and adds the voice, and the sum is scaled by the
 * master gain and soft-clipped. A voice that runs out goes idle and posts an event with its play
 * id. Voice state is touched only from render(), which is why changes arrive through a queue.
 */
#include "platform/audio/mixer.hpp"

#include <algorithm>
#include <cmath>

namespace rw {

namespace {
constexpr int kBlockFrames = 1024;

/// Exact up to the knee, then bending smoothly towards full scale: loud moments round off instead of
/// cracking, and the device never sees more than -1..1 (or a NaN).
float softClip(float s) {
    if (!std::isfinite(s)) return 0.f;
    const float magnitude = std::fabs(s);
    if (magnitude <= Mixer::kClipKnee) return s;
    const float room = 1.f - Mixer::kClipKnee;
    // Near zero tanh has slope 1, so the curve leaves the knee without a corner. An input of 1.0
    // gives 0.8 + 0.2 * tanh(1), about 0.95.
    const float bent = Mixer::kClipKnee + room * std::tanh((magnitude - Mixer::kClipKnee) / room);
    return std::copysign(std::min(bent, 1.f), s);
}
}  // namespace

Mixer::Mixer(int sampleRate) : m_sampleRate(sampleRate > 0 ? sampleRate : 48000), m_mono(kBlockFrames) {
    // Groups that were never given a gain must pass sound unchanged; the array's zeros would
    // silence them.
    m_groupGain.fill(1.f);
}

void Mixer::apply(const MixerCommand& c) {
    switch (c.kind) {
    case MixerCommand::Kind::Start: {
        if (c.voice >= kMaxVoices || !c.clip) return;
        Voice& v = m_voices[c.voice];
        v.state = VoiceState::Playing;
        v.clip = c.clip;
        v.playId = c.playId;
        v.params = c.params;
        v.position = 0;
        // A new sound starts at its full level: clips carry their own attack.
        v.gain = v.target = targetGain(v);
        v.rampLeft = 0;
        return;
    }
    // This and the next three kinds act only if the play id matches, so a late command for an
    // earlier sound cannot touch the voice's current one.
    case MixerCommand::Kind::Resume:
        if (c.voice < kMaxVoices && m_voices[c.voice].playId == c.playId &&
            m_voices[c.voice].state == VoiceState::Paused)
            m_voices[c.voice].state = VoiceState::Playing;
        return;
    case MixerCommand::Kind::Pause:
        if (c.voice < kMaxVoices && m_voices[c.voice].playId == c.playId &&
            m_voices[c.voice].state == VoiceState::Playing)
            m_voices[c.voice].state = VoiceState::Paused;
        return;
    case MixerCommand::Kind::Stop:
        if (c.voice < kMaxVoices && m_voices[c.voice].playId == c.playId) m_voices[c.voice].state = VoiceState::Idle;
        return;
    case MixerCommand::Kind::Params:
        // Only stored here; renderBlock() notices a changed gain and ramps to it.
        if (c.voice < kMaxVoices && m_voices[c.voice].playId == c.playId) m_voices[c.voice].params = c.params;
        return;
    case MixerCommand::Kind::Listener:
        m_listenerVolume = c.value;
        m_listenerPaused = c.paused;
        return;
    case MixerCommand::Kind::GroupGain:
        if (c.group < kMaxGroups) m_groupGain[c.group] = c.value;
        return;
    case MixerCommand::Kind::MasterGain:
        m_masterGain = c.value;
        return;
    }
}

float Mixer::targetGain(const Voice& v) const {
    const uint8_t group = v.params.group < kMaxGroups ? v.params.group : 0;
    float gain = v.params.volume * m_groupGain[group];
    // Group 0 is already in the product for voices routed straight to it; a master gain of 0.5
    // would otherwise count twice and give 0.25.
    if (group != 0) gain *= m_groupGain[0];
    if (!v.params.ignoreListenerVolume) gain *= m_listenerVolume;
    return gain;
}

void Mixer::render(float* stereo, int frames) {
    MixerCommand c;
    while (m_commands.pop(c)) apply(c);
    while (frames > 0) {
        const int n = std::min(frames, kBlockFrames);
        renderBlock(stereo, n);
        stereo += 2 * n;
        frames -= n;
    }
}

void Mixer::renderBlock(float* stereo, int frames) {
    std::fill(m_mono.begin(), m_mono.begin() + frames, 0.f);
    for (Voice& v : m_voices) {
        if (v.state != VoiceState::Playing) continue;
        if (m_listenerPaused && !v.params.ignoreListenerPause) continue;  // held where it is, not rewound
        const float target = targetGain(v);
        if (target != v.target) {
            v.target = target;
            v.rampLeft = kRampFrames;
            // Starts from the gain reached so far, so a change in mid-ramp does not jump. Going
            // from 1 to 0.5 takes 128 steps of about -0.0039.
            v.gainStep = (target - v.gain) / kRampFrames;
        }
        if (!mixVoice(v, frames)) {
            v.state = VoiceState::Idle;
            m_events.push(MixerEvent{uint16_t(&v - m_voices.data()), v.playId});
        }
    }
    for (int i = 0; i < frames; ++i) {
        const float s = softClip(m_mono[i] * m_masterGain);
        stereo[2 * i] = s;
        stereo[2 * i + 1] = s;
    }
}

bool Mixer::mixVoice(Voice& v, int frames) {
    const std::vector<float>& data = v.clip->samples;
    const size_t length = data.size();
    if (length == 0) return false;
    // Clip samples to advance per output frame: a 24000 Hz clip at pitch 1 into a 48000 Hz mix
    // moves 0.5, so every second frame is interpolated.
    const double step = double(v.params.pitch) * v.clip->sampleRate / m_sampleRate;
    const double end = double(length);
    double pos = v.position;
    float gain = v.gain;
    for (int i = 0; i < frames; ++i) {
        if (pos >= end) {
            if (!v.params.loop) {
                v.position = pos;
                v.gain = gain;
                return false;
            }
            // Keeps the overshoot so the loop stays in time, even when a step passes the end more
            // than once: with 100 samples, 250.5 becomes 50.5.
            pos = std::fmod(pos, end);
        }
        const size_t at = size_t(pos);
        const float frac = float(pos - double(at));
        // The last sample blends into the first when looping; otherwise it has no successor and is
        // held.
        const size_t next = at + 1 < length ? at + 1 : (v.params.loop ? 0 : at);
        const float sample = data[at] + (data[next] - data[at]) * frac;
        if (v.rampLeft > 0) {
            gain += v.gainStep;
            // Lands exactly on the target, dropping the rounding error of the added steps.
            if (--v.rampLeft == 0) gain = v.target;
        }
        m_mono[i] += sample * gain;
        pos += step;
    }
    v.position = pos;
    v.gain = gain;
    return true;
}

}  // namespace rw

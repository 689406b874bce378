#include "platform/audio/mixer.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace rw {

namespace {
constexpr int kBlockFrames = 1024;
constexpr float kFadeStep = 1.f / Mixer::kFadeFrames;

/// Exact up to the knee, then bending smoothly towards full scale: loud moments round off instead of
/// cracking, and the device never sees more than -1..1 (or a NaN).
float softClip(float s) {
    if (!std::isfinite(s)) return 0.f;
    const float magnitude = std::fabs(s);
    if (magnitude <= Mixer::kClipKnee) return s;
    const float room = 1.f - Mixer::kClipKnee;
    const float bent = Mixer::kClipKnee + room * std::tanh((magnitude - Mixer::kClipKnee) / room);
    return std::copysign(std::min(bent, 1.f), s);
}

/// Where a voice reads in its clip during one block: the block's start plus `k` steps, worked out from the count
/// rather than summed sample by sample. Rendering and advancing both read through it, so a silent voice can
/// skip a block in a few operations and still land, and end, exactly where a heard one would.
struct Cursor {
    double base;
    double step;
    int64_t k = 0;

    double pos() const { return at(0); }
    double at(int64_t ahead) const { return base + double(k + ahead) * step; }
    /// A looping voice that reached the end reads on from the clip's start.
    void wrap(double end) {
        base = std::fmod(pos(), end);
        k = 0;
    }
    /// Samples (at most `limit`) read before one would read at or past `end`.
    int64_t stepsBefore(double end, int64_t limit) const {
        if (at(0) >= end) return 0;
        if (!(step > 0)) return limit;
        const double guess = std::ceil((end - pos()) / step);
        int64_t n = guess < double(limit) ? std::max<int64_t>(int64_t(guess), 0) : limit;
        while (n > 0 && at(n - 1) >= end) --n;  // the guess is only near: the comparison itself decides
        while (n < limit && at(n) < end) ++n;
        return n;
    }
};
}  // namespace

Mixer::Mixer(int sampleRate) : m_sampleRate(sampleRate > 0 ? sampleRate : 48000), m_sum(2 * kBlockFrames) {
    m_groupGain.fill(1.f);
}

void Mixer::apply(const MixerCommand& c) {
    const bool ours = c.voice < kMaxVoices && m_voices[c.voice].playId == c.playId;
    switch (c.kind) {
    case MixerCommand::Kind::Start: {
        if (c.voice >= kMaxVoices || !c.clip) return;
        Voice& v = m_voices[c.voice];
        v.state = VoiceState::Playing;
        v.stopping = false;
        v.clip = c.clip;
        v.playId = c.playId;
        v.params = c.params;
        v.position = 0;
        targetGains(v, v.gain);
        v.target[0] = v.gain[0];
        v.target[1] = v.gain[1];
        v.rampLeft = 0;
        // A one-shot carries its own attack; a loop may begin mid-wave, so it fades in.
        v.fade = v.params.loop ? 0.f : 1.f;
        return;
    }
    case MixerCommand::Kind::Resume:
        if (ours && m_voices[c.voice].state == VoiceState::Paused) m_voices[c.voice].state = VoiceState::Playing;
        return;
    case MixerCommand::Kind::Pause:
        if (ours && m_voices[c.voice].state == VoiceState::Playing) m_voices[c.voice].state = VoiceState::Paused;
        return;
    case MixerCommand::Kind::Stop:
        if (!ours) return;
        if (m_voices[c.voice].state == VoiceState::Idle)
            m_events.push(MixerEvent{c.voice, c.playId});  // already silent: the slot is free at once
        else
            m_voices[c.voice].stopping = true;
        return;
    case MixerCommand::Kind::Params:
        if (ours) m_voices[c.voice].params = c.params;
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

void Mixer::targetGains(const Voice& v, float out[2]) const {
    const uint8_t group = v.params.group < kMaxGroups ? v.params.group : 0;
    float gain = v.params.volume * m_groupGain[group];
    if (group != 0) gain *= m_groupGain[0];
    if (!v.params.ignoreListenerVolume) gain *= m_listenerVolume;
    const float pan = std::clamp(v.params.pan, -1.f, 1.f);
    out[0] = gain * (1.f - std::max(pan, 0.f));
    out[1] = gain * (1.f + std::min(pan, 0.f));
}

bool Mixer::held(const Voice& v) const {
    return v.stopping || v.state == VoiceState::Paused || (m_listenerPaused && !v.params.ignoreListenerPause);
}

void Mixer::finish(Voice& v) {
    v.state = VoiceState::Idle;
    v.stopping = false;
    m_events.push(MixerEvent{uint16_t(&v - m_voices.data()), v.playId});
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

void Mixer::advance(int frames) {
    MixerCommand c;
    while (m_commands.pop(c)) apply(c);
    while (frames > 0) {
        const int n = std::min(frames, kBlockFrames);
        for (Voice& v : m_voices)
            if (runsThisBlock(v) && !moveVoice(v, n)) finish(v);
        frames -= n;
    }
}

bool Mixer::runsThisBlock(Voice& v) {
    if (v.state == VoiceState::Idle) return false;
    // Held where it is, not rewound, once it has faded out.
    if (held(v) && v.fade <= 0) {
        if (v.stopping) finish(v);
        return false;
    }
    return true;
}

void Mixer::renderBlock(float* stereo, int frames) {
    std::fill(m_sum.begin(), m_sum.begin() + 2 * frames, 0.f);
    for (Voice& v : m_voices) {
        if (!runsThisBlock(v)) continue;
        float target[2];
        targetGains(v, target);
        if (target[0] != v.target[0] || target[1] != v.target[1]) {
            for (int ch = 0; ch < 2; ++ch) {
                v.target[ch] = target[ch];
                v.gainStep[ch] = (target[ch] - v.gain[ch]) / kRampFrames;
            }
            v.rampLeft = kRampFrames;
        }
        if (!mixVoice(v, frames)) finish(v);
    }
    // The master gain (mute) glides like any other gain change.
    const float masterStep = (m_masterGain - m_master) / kRampFrames;
    for (int i = 0; i < frames; ++i) {
        if (m_master != m_masterGain) {
            m_master += masterStep;
            if ((masterStep > 0 && m_master > m_masterGain) || (masterStep < 0 && m_master < m_masterGain))
                m_master = m_masterGain;
        }
        stereo[2 * i] = softClip(m_sum[size_t(2 * i)] * m_master);
        stereo[2 * i + 1] = softClip(m_sum[size_t(2 * i + 1)] * m_master);
    }
}

bool Mixer::mixVoice(Voice& v, int frames) {
    const std::vector<float>& data = v.clip->samples;
    const size_t length = data.size();
    if (length == 0) return false;
    const double end = double(length);
    const float fadeStep = held(v) ? -kFadeStep : kFadeStep;
    Cursor c{v.position, double(v.params.pitch) * v.clip->sampleRate / m_sampleRate};
    float left = v.gain[0], right = v.gain[1], fade = v.fade;
    bool alive = true;
    int i = 0;
    for (; i < frames; ++i) {
        double pos = c.pos();
        if (pos >= end) {
            if (!v.params.loop) {
                alive = false;
                break;
            }
            c.wrap(end);
            pos = c.pos();
        }
        fade = std::clamp(fade + fadeStep, 0.f, 1.f);
        const size_t at = size_t(pos);
        const float frac = float(pos - double(at));
        const size_t next = at + 1 < length ? at + 1 : (v.params.loop ? 0 : at);
        const float sample = (data[at] + (data[next] - data[at]) * frac) * fade;
        if (v.rampLeft > 0) {
            left += v.gainStep[0];
            right += v.gainStep[1];
            if (--v.rampLeft == 0) {
                left = v.target[0];
                right = v.target[1];
            }
        }
        m_sum[size_t(2 * i)] += sample * left;
        m_sum[size_t(2 * i + 1)] += sample * right;
        ++c.k;
        if (fade <= 0 && fadeStep < 0) {  // faded out: hold here
            ++i;
            break;
        }
    }
    v.position = c.pos();
    v.gain[0] = left;
    v.gain[1] = right;
    v.fade = fade;
    return alive && !(v.stopping && fade <= 0);
}

bool Mixer::moveVoice(Voice& v, int frames) {
    const size_t length = v.clip->samples.size();
    if (length == 0) return false;
    // The same reads as mixVoice, so the position and the fade come out bit for bit alike.
    const double end = double(length);
    const float fadeStep = held(v) ? -kFadeStep : kFadeStep;
    Cursor c{v.position, double(v.params.pitch) * v.clip->sampleRate / m_sampleRate};
    float fade = v.fade;
    bool alive = true;
    if (fade >= 1 && fadeStep > 0) {
        // Fully faded in and playing on, the common case: the fade stays where it is, so only the clip's end
        // (or each lap of a loop) is a step of its own.
        for (int64_t i = 0; i < frames;) {
            const int64_t n = c.stepsBefore(end, frames - i);
            c.k += n;
            i += n;
            if (i == frames) break;
            if (!v.params.loop) {
                alive = false;
                break;
            }
            c.wrap(end);
            ++c.k;
            ++i;
        }
    } else {
        for (int i = 0; i < frames; ++i) {
            if (c.pos() >= end) {
                if (!v.params.loop) {
                    alive = false;
                    break;
                }
                c.wrap(end);
            }
            fade = std::clamp(fade + fadeStep, 0.f, 1.f);
            ++c.k;
            if (fade <= 0 && fadeStep < 0) break;
        }
    }
    v.position = c.pos();
    v.fade = fade;
    return alive && !(v.stopping && fade <= 0);
}

}  // namespace rw

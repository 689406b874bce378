#pragma once
// Building blocks for sounds made in code: deterministic noise, tones of summed partials, pitch sweeps and
// filtered noise, written into a buffer that can wrap round so a loop's tail rings on into its start.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/audio/audio_clip.hpp"

namespace rw::synth {

/// The same numbers on every run and machine: xorshift, in -1..1.
class Noise {
public:
    explicit Noise(uint32_t seed) : m_state(seed ? seed : 0x9e3779b9u) {}
    float next();
    /// 0 .. n-1
    int below(int n);

private:
    uint32_t m_state;
};

/// Samples being written. A circular buffer wraps writes past its end to its start (seamless loops); a plain
/// one drops them. The synth's calls are queued as steps and written when the samples are first read, so a
/// clip made from the same steps before can be read from the cache folder instead (see take).
class ClipBuffer {
public:
    /// Writes one queued step into the samples.
    using Step = std::function<void(std::vector<float>& samples)>;

    ClipBuffer(int sampleRate, double seconds, bool circular);
    int sampleRate() const { return m_sampleRate; }
    int64_t size() const { return m_size; }
    bool circular() const { return m_circular; }
    int64_t frameAt(double seconds) const { return int64_t(seconds * m_sampleRate + 0.5); }
    /// The samples, with every step so far written.
    const std::vector<float>& samples();
    /// Scales so the loudest sample is `peak` (a silent buffer stays silent).
    void normalise(float peak);
    /// The finished clip. With a cache folder set, a clip of that name made from the same steps on an earlier
    /// run is read from its file; otherwise the steps are written and the clip is kept there for the next run.
    AudioClip take(std::string name);
    /// Queues `step`. `stepKey` is a content key (cache_file::mixKey) of the step's kind and of every value it
    /// writes from: two steps that write differently must have different keys.
    void addStep(uint64_t stepKey, Step step);

private:
    void writeSteps();

    int m_sampleRate;
    bool m_circular;
    int64_t m_size;
    uint64_t m_key;  ///< of the buffer's shape and every step queued so far
    std::vector<float> m_samples;
    std::vector<Step> m_steps;
};

/// One partial of a tone: frequency ratio to the fundamental, amplitude, exponential decay rate per second.
struct Partial {
    double ratio = 1;
    float amplitude = 1;
    float decay = 0;
};

/// Linear fade in and out at the ends of a note, in seconds.
struct Envelope {
    double attack = 0.005;
    double release = 0.05;
};

/// Adds a note of summed partials: `start` and `length` in seconds, `frequency` of the fundamental in Hz.
void addTone(ClipBuffer& out, double start, double length, double frequency, float amplitude,
             const std::vector<Partial>& partials, Envelope envelope = {});
/// A sine gliding exponentially from `from` to `to` Hz, decaying at `decay` per second.
void addSweep(ClipBuffer& out, double start, double length, double from, double to, float amplitude, float decay,
              Envelope envelope = {});
/// Noise through a high-pass at `lowCut` Hz and a low-pass at `highCut` Hz, decaying at `decay` per second.
void addNoise(ClipBuffer& out, double start, double length, float amplitude, double lowCut, double highCut,
              float decay, uint32_t seed, Envelope envelope = {});
/// Multiplies the buffer by 1 - depth * (0.5 + 0.5 sin(2 pi rate t)): a throb. Whole cycles over a loop's
/// length keep its seam clean.
void amplitudeModulate(ClipBuffer& buffer, double rate, float depth);
/// Smooths the whole buffer with a one-pole low-pass at `cutoff` Hz (circular buffers filter round the seam).
void lowPass(ClipBuffer& buffer, double cutoff);

/// Equal-tempered pitch of a MIDI note number (69 = A4 = 440 Hz).
double noteFrequency(int note);

}  // namespace rw::synth

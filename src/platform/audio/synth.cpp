/*
 * Builds sounds as a queue of closures that write into a ClipBuffer. The add functions turn
 * seconds into frames, hash what the closure depends on into a StepKey and pass both to addStep,
 * which folds the key into the buffer's own. Nothing is computed until samples() or take() runs
 * the queue, and take() first looks for a cached clip under the final key. Steps run in the order
 * they were queued, so normalise, amplitudeModulate and lowPass work on what the steps before them
 * have written.
 */
#include "platform/audio/synth.hpp"

#include <algorithm>
#include <cmath>

#include "platform/cache/cache_file.hpp"

namespace rw::synth {

namespace {
constexpr double kTwoPi = 6.283185307179586;

/// Linear attack and release gain at frame `i` of a note `frames` long.
float edgeGain(int64_t i, int64_t frames, int64_t attack, int64_t release) {
    float g = 1;
    if (attack > 0 && i < attack) g = float(i) / float(attack);
    // Where the two ramps overlap in a short note, the lower gain wins. With 100 frames and a
    // release of 20, frame 90 gets 10/20 = 0.5 and the last one 1/20, so a note ends close to zero
    // but not on it.
    if (release > 0 && frames - i < release) g = std::min(g, float(frames - i) / float(release));
    return g;
}

// The share of the distance to its input that the filter covers per sample: 1000 Hz at a rate of
// 48000 gives 1 - exp(-0.131), about 0.123.
double onePoleCoefficient(double cutoff, int rate) { return 1.0 - std::exp(-kTwoPi * cutoff / rate); }

/// Writes consecutive samples from a start frame, wrapping or dropping as the buffer does, without a division
/// per sample (notes are long and there are many).
class Run {
public:
    Run(std::vector<float>& samples, bool circular, int64_t first)
        : m_data(samples.data()), m_size(int64_t(samples.size())), m_circular(circular), m_at(first) {
        // Brings the start into 0..size-1 once, so put() needs only a compare. The remainder keeps
        // its sign in C++: frame -3 of a 10-frame buffer stays -3 and becomes 7 by the addition.
        if (m_circular) {
            m_at %= m_size;
            if (m_at < 0) m_at += m_size;
        }
    }
    void put(float value) {
        if (m_circular) {
            m_data[m_at] += value;
            if (++m_at == m_size) m_at = 0;
        } else {
            if (m_at >= 0 && m_at < m_size) m_data[m_at] += value;
            // Dropped samples count too: a note starting at frame -3 loses three values and its
            // fourth lands on frame 0.
            ++m_at;
        }
    }

private:
    // Points into the vector given to the constructor, which must not be resized while the run
    // writes.
    float* m_data;
    int64_t m_size;
    bool m_circular;
    int64_t m_at;
};
/// The content key of a step: its kind, then each value it writes from.
class StepKey {
public:
    explicit StepKey(const char* kind) { cache_file::mixKey(m_key, kind, std::char_traits<char>::length(kind)); }
    // Hashes the value's raw bytes, so T must be a plain number: padding or a pointer could change
    // the key from run to run.
    template <typename T>
    StepKey& operator<<(const T& value) {
        cache_file::mixKey(m_key, &value, sizeof value);
        return *this;
    }
    StepKey& operator<<(const std::vector<Partial>& partials) {
        for (const Partial& p : partials) *this << p.ratio << p.amplitude << p.decay;
        return *this << partials.size();
    }
    StepKey& operator<<(const Envelope& e) { return *this << e.attack << e.release; }
    uint64_t key() const { return m_key; }

private:
    uint64_t m_key = cache_file::kKeySeed;
};

// Raise when a step's writing changes, so that the same steps give other samples than before: files kept by
// earlier builds are then stale.
constexpr uint32_t kSynthVersion = 1;

}  // namespace

// Zero is the one state xorshift cannot leave, which is why the constructor replaces a zero seed.
// Dividing by 2^31 spreads the state over 0..2 before the shift down: state 2^31 gives 0.
float Noise::next() {
    m_state ^= m_state << 13;
    m_state ^= m_state >> 17;
    m_state ^= m_state << 5;
    return float(m_state) / 2147483648.f - 1.f;
}

// The state moves on even when n is zero or less and the answer is 0, so later draws do not depend
// on n.
int Noise::below(int n) {
    next();
    return n > 0 ? int(m_state % uint32_t(n)) : 0;
}

// Rounds to the nearest frame and keeps at least one, so zero seconds still gives a buffer that
// Run can wrap in without dividing by zero.
ClipBuffer::ClipBuffer(int sampleRate, double seconds, bool circular)
    : m_sampleRate(sampleRate), m_circular(circular), m_size(int64_t(std::max(1.0, seconds * sampleRate + 0.5))),
      m_key(cache_file::kKeySeed) {
    // Rate, wrapping and size are hashed here for the whole buffer, so the steps can use the first
    // two without putting them in their own keys.
    StepKey k("buffer");
    k << kSynthVersion << m_sampleRate << m_circular << m_size;
    m_key = k.key();
}

// The key changes at once though the samples do not. Mixing depends on order, so the same steps
// queued in another order give another key.
void ClipBuffer::addStep(uint64_t stepKey, Step step) {
    cache_file::mixKey(m_key, &stepKey, sizeof stepKey);
    m_steps.push_back(std::move(step));
}

void ClipBuffer::writeSteps() {
    if (m_samples.empty()) m_samples.assign(size_t(m_size), 0.f);
    for (const Step& step : m_steps) step(m_samples);
    // Each step adds to or scales what is there, so running one twice would spoil the samples.
    // m_key stays, as it still describes the steps already written.
    m_steps.clear();
}

// Reading writes the queue out, after which take() no longer tries the cache.
const std::vector<float>& ClipBuffer::samples() {
    writeSteps();
    return m_samples;
}

void ClipBuffer::normalise(float peak) {
    addStep((StepKey("normalise") << peak).key(), [peak](std::vector<float>& samples) {
        float loudest = 0;
        for (float s : samples) loudest = std::max(loudest, std::fabs(s));
        // A silent buffer would make the division below one by zero.
        if (loudest <= 0) return;
        const float k = peak / loudest;
        for (float& s : samples) s *= k;
    });
}

AudioClip ClipBuffer::take(std::string name) {
    const std::string file = "clip-" + name;
    // Only a buffer with nothing written yet can be replaced by the file. A failed load may leave
    // `kept` half filled, so it is a separate vector and is dropped.
    if (m_samples.empty()) {
        std::vector<float> kept(static_cast<size_t>(m_size));
        if (cache_file::load(file, m_key, kept.data(), kept.size() * sizeof(float)))
            return AudioClip{std::move(name), m_sampleRate, std::move(kept)};
    }
    writeSteps();
    // Has to come before the return, which moves the samples out.
    cache_file::store(file, m_key, m_samples.data(), m_samples.size() * sizeof(float));
    return AudioClip{std::move(name), m_sampleRate, std::move(m_samples)};
}

void addTone(ClipBuffer& out, double start, double length, double frequency, float amplitude,
             const std::vector<Partial>& partials, Envelope envelope) {
    const int rate = out.sampleRate();
    const bool circular = out.circular();
    const int64_t first = out.frameAt(start);
    const int64_t frames = int64_t(length * rate);
    const int64_t attack = int64_t(envelope.attack * rate);
    const int64_t release = int64_t(envelope.release * rate);
    StepKey key("tone");
    key << first << frames << attack << release << frequency << amplitude << partials;
    // Captures by value, since the step runs after this call has returned and the caller's
    // partials may be gone.
    out.addStep(key.key(), [=](std::vector<float>& samples) {
        const double nyquist = 0.45 * rate;
        for (const Partial& p : partials) {
            const double f = frequency * p.ratio;
            // Partials near or above half the sample rate would fold back as false pitches. At
            // 48000 the limit is 21600 Hz: a 5000 Hz note keeps ratio 4 and loses ratio 5.
            if (f >= nyquist) continue;
            // A rotating phasor: two multiplies a sample instead of a sine call.
            const double w = kTwoPi * f / rate;
            const double cw = std::cos(w), sw = std::sin(w);
            // The factor per sample that adds up to exp(-decay) over a second: a decay of 2 leaves
            // about 0.135 of the level.
            const double fall = std::exp(-double(p.decay) / rate);
            double x = 1, y = 0, level = double(amplitude) * p.amplitude;
            Run run(samples, circular, first);
            for (int64_t i = 0; i < frames; ++i) {
                run.put(float(y * level) * edgeGain(i, frames, attack, release));
                // Turns (x, y) by the angle w; y is the sine. The new x waits in nx because y
                // still needs the old one.
                const double nx = x * cw - y * sw;
                y = x * sw + y * cw;
                x = nx;
                level *= fall;
            }
        }
    });
}

void addSweep(ClipBuffer& out, double start, double length, double from, double to, float amplitude, float decay,
              Envelope envelope) {
    const int rate = out.sampleRate();
    const bool circular = out.circular();
    const int64_t first = out.frameAt(start);
    const int64_t frames = int64_t(length * rate);
    const int64_t attack = int64_t(envelope.attack * rate);
    const int64_t release = int64_t(envelope.release * rate);
    StepKey key("sweep");
    key << first << frames << attack << release << from << to << amplitude << decay;
    out.addStep(key.key(), [=](std::vector<float>& samples) {
        const double fall = std::exp(-double(decay) / rate);
        // A constant factor per frame makes the glide even in pitch: from 200 to 800 Hz it passes
        // 400 half-way. `from` must not be zero, and a note of no frames skips the division.
        const double ratio = frames > 0 ? std::pow(to / from, 1.0 / double(frames)) : 1.0;
        double phase = 0, f = from, level = amplitude;
        Run run(samples, circular, first);
        for (int64_t i = 0; i < frames; ++i) {
            run.put(float(std::sin(phase) * level) * edgeGain(i, frames, attack, release));
            // Summing the phase keeps the wave unbroken while f changes. One subtraction is enough
            // as long as f stays below the sample rate.
            phase += kTwoPi * f / rate;
            if (phase > kTwoPi) phase -= kTwoPi;
            f *= ratio;
            level *= fall;
        }
    });
}

void addNoise(ClipBuffer& out, double start, double length, float amplitude, double lowCut, double highCut,
              float decay, uint32_t seed, Envelope envelope) {
    const int rate = out.sampleRate();
    const bool circular = out.circular();
    const int64_t first = out.frameAt(start);
    const int64_t frames = int64_t(length * rate);
    const int64_t attack = int64_t(envelope.attack * rate);
    const int64_t release = int64_t(envelope.release * rate);
    StepKey key("noise");
    key << first << frames << attack << release << amplitude << lowCut << highCut << decay << seed;
    out.addStep(key.key(), [=](std::vector<float>& samples) {
        // The floor of 1 Hz keeps both filters moving: with a coefficient of 0 their states would
        // stay at 0.
        const double lowA = onePoleCoefficient(std::max(1.0, lowCut), rate);
        const double highA = onePoleCoefficient(std::max(1.0, highCut), rate);
        const double fall = std::exp(-double(decay) / rate);
        // Made inside the step, so its samples depend on the seed alone and not on other noise
        // steps.
        Noise noise(seed);
        double lowState = 0, highState = 0, level = amplitude;
        Run run(samples, circular, first);
        for (int64_t i = 0; i < frames; ++i) {
            const double n = noise.next();
            highState += highA * (n - highState);       // low-pass at highCut
            lowState += lowA * (highState - lowState);  // what lies under lowCut, taken away below
            run.put(float((highState - lowState) * level) * edgeGain(i, frames, attack, release));
            level *= fall;
        }
    });
}

void amplitudeModulate(ClipBuffer& buffer, double rate, float depth) {
    const double w = kTwoPi * rate / buffer.sampleRate();
    buffer.addStep((StepKey("throb") << rate << depth).key(), [w, depth](std::vector<float>& s) {
        for (size_t i = 0; i < s.size(); ++i) s[i] *= 1.f - depth * float(0.5 + 0.5 * std::sin(w * double(i)));
    });
}

void lowPass(ClipBuffer& buffer, double cutoff) {
    const double a = onePoleCoefficient(cutoff, buffer.sampleRate());
    buffer.addStep((StepKey("low-pass") << cutoff).key(), [a](std::vector<float>& s) {
        // Two passes: the first settles the filter on the buffer's end, so the seam of a loop stays smooth.
        double state = 0;
        for (float v : s) state += a * (v - state);
        for (float& v : s) {
            // With a = 0.25, a jump from 0 to 1 comes out as 0.25, 0.4375, 0.578 and so on.
            state += a * (v - state);
            v = float(state);
        }
    });
}

// Twelve notes double the frequency: 81 gives 880 Hz and 57 gives 220. The division must be by
// 12.0, as whole numbers would drop the steps within an octave.
double noteFrequency(int note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

}  // namespace rw::synth

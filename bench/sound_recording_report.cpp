// Reads a recording of the game's sound (raw 48 kHz interleaved float stereo, as the disk audio driver writes
// it; scripts/record_level1_sound.sh makes one) and reports where the arm's hydraulics are heard: each stretch
// where the pump's whine stands out of the mix, when it starts and stops, how sharply it rises and falls, how
// loud it is beside the engine band and the whole mix, and the largest sample step at its edges (a click would
// show there). The whine's pitch and the clip's loudness come from the game's own hydraulic clip.
#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "game/audio/game_sounds.hpp"
#include "platform/audio/clip_library.hpp"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int kRate = 48000;
constexpr int kWindow = 4096;        // spectra: 11.7 Hz bins
constexpr int kHop = 480;            // 10 ms
constexpr double kProminentDb = 12;  // the whine this far over its neighbouring bins counts as heard

double db(double power) { return 10 * std::log10(std::max(power, 1e-20)); }

void fft(std::vector<std::complex<double>>& a) {
    const size_t n = a.size();
    for (size_t i = 1, j = 0; i < n; ++i) {
        size_t bit = n >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) std::swap(a[i], a[j]);
    }
    for (size_t len = 2; len <= n; len <<= 1) {
        const std::complex<double> w = std::polar(1.0, -2 * kPi / double(len));
        for (size_t i = 0; i < n; i += len) {
            std::complex<double> u(1);
            for (size_t k = 0; k < len / 2; ++k, u *= w) {
                const auto x = a[i + k], y = a[i + k + len / 2] * u;
                a[i + k] = x + y;
                a[i + k + len / 2] = x - y;
            }
        }
    }
}

/// Amplitude of a sine at `hz` in the `length` samples from `at` (Hann-windowed Goertzel).
double toneAmplitude(const std::vector<float>& mono, size_t at, int length, double hz) {
    const double coefficient = 2 * std::cos(2 * kPi * hz / kRate);
    double s1 = 0, s2 = 0, windowSum = 0;
    for (int i = 0; i < length && at + size_t(i) < mono.size(); ++i) {
        const double w = 0.5 - 0.5 * std::cos(2 * kPi * i / (length - 1));
        windowSum += w;
        const double s = mono[at + size_t(i)] * w + coefficient * s1 - s2;
        s2 = s1;
        s1 = s;
    }
    const double power = s1 * s1 + s2 * s2 - coefficient * s1 * s2;
    return windowSum > 0 ? 2 * std::sqrt(std::max(power, 0.0)) / windowSum : 0;
}

struct Hop {
    double prominence;                  // dB of the whine over its neighbourhood
    double whine, hiss, engine, total;  // power per band
};

double bandPower(const std::vector<double>& spectrum, double from, double to) {
    const double binHz = double(kRate) / kWindow;
    double sum = 0;
    for (size_t k = size_t(from / binHz); k <= size_t(to / binHz) && k < spectrum.size(); ++k) sum += spectrum[k];
    return sum;
}

Hop analyse(const std::vector<float>& mono, size_t at, double whineHz) {
    static std::vector<double> hann;
    if (hann.empty())
        for (int i = 0; i < kWindow; ++i) hann.push_back(0.5 - 0.5 * std::cos(2 * kPi * i / (kWindow - 1)));
    std::vector<std::complex<double>> a(kWindow);
    for (int i = 0; i < kWindow; ++i)
        a[size_t(i)] = at + size_t(i) < mono.size() ? mono[at + size_t(i)] * hann[size_t(i)] : 0.0;
    fft(a);
    std::vector<double> spectrum(kWindow / 2);
    // Scaled so a full-scale sine's bins sum to about 0.5 (its mean square).
    const double scale = 2.0 / (0.375 * kWindow * kWindow);
    for (size_t k = 0; k < spectrum.size(); ++k) spectrum[k] = std::norm(a[k]) * scale;
    Hop h{};
    const double binHz = double(kRate) / kWindow;
    // Both the whine and its octave must stand out: a note of the music near one of them is not the pump.
    h.prominence = 1e9;
    for (double f : {whineHz, 2 * whineHz}) {
        const double peak = bandPower(spectrum, f - 12, f + 12);
        const double around = (bandPower(spectrum, f - 300, f - 80) + bandPower(spectrum, f + 80, f + 300)) /
                              (440 / binHz) * (24 / binHz);
        h.whine += peak;
        h.prominence = std::min(h.prominence, db(peak) - db(around));
    }
    h.hiss = bandPower(spectrum, 3000, 7000);
    h.engine = bandPower(spectrum, 30, 400);
    h.total = bandPower(spectrum, 20, 20000);
    return h;
}

double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::nth_element(v.begin(), v.begin() + long(v.size() / 2), v.end());
    return v[v.size() / 2];
}

/// The median of `value` over the hops of [from, to) seconds.
template <class F>
double medianOver(const std::vector<Hop>& hops, double from, double to, F value) {
    std::vector<double> v;
    for (long i = long(from * kRate / kHop); i < long(to * kRate / kHop); ++i)
        if (i >= 0 && size_t(i) < hops.size()) v.push_back(value(hops[size_t(i)]));
    return median(v);
}

double largestStep(const std::vector<float>& stereo, double from, double to) {
    double largest = 0;
    const long first = std::max(1L, long(from * kRate)), last = std::min(long(stereo.size() / 2), long(to * kRate));
    for (long i = first; i < last; ++i)
        for (int ch = 0; ch < 2; ++ch)
            largest =
                std::max(largest, double(std::fabs(stereo[size_t(2 * i + ch)] - stereo[size_t(2 * (i - 1) + ch)])));
    return largest;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s RECORDING.raw   (48 kHz interleaved float stereo)\n", argv[0]);
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "%s: cannot be read\n", argv[1]);
        return 1;
    }
    std::vector<float> stereo;
    {
        in.seekg(0, std::ios::end);
        const auto bytes = size_t(in.tellg());
        in.seekg(0);
        stereo.resize(bytes / sizeof(float) / 2 * 2);
        in.read(reinterpret_cast<char*>(stereo.data()), std::streamsize(stereo.size() * sizeof(float)));
    }
    std::vector<float> mono(stereo.size() / 2);
    for (size_t i = 0; i < mono.size(); ++i) mono[i] = 0.5f * (stereo[2 * i] + stereo[2 * i + 1]);

    // The clip's own make-up: how far its whole level lies above its whine's.
    rw::ClipLibrary clips;
    game_sounds::addRecipes(clips);
    const rw::AudioClip& clip = *clips.find(game_sounds::HydraulicArm);
    const double whineHz = game_sounds::kHydraulicWhineHz;
    double clipSquares = 0;
    for (float s : clip.samples) clipSquares += double(s) * s;
    const double clipRmsDb = db(clipSquares / double(clip.samples.size()));
    const double clipWhineDb = db(std::pow(toneAmplitude(clip.samples, 0, kRate / 2, whineHz), 2) / 2);

    std::vector<Hop> hops;
    for (size_t at = 0; at + kWindow <= mono.size(); at += kHop) hops.push_back(analyse(mono, at, whineHz));
    const double hopSeconds = double(kHop) / kRate, centre = 0.5 * kWindow / kRate;

    // Stretches where the whine stands out: short gaps bridged, blips dropped.
    struct Stretch {
        double from, to;
    };
    std::vector<Stretch> heard;
    long runStart = -1, lastOn = -100;
    for (long i = 0; i <= long(hops.size()); ++i) {
        const bool on = i < long(hops.size()) && hops[size_t(i)].prominence > kProminentDb;
        if (on) {
            if (runStart < 0 || i - lastOn > 5) {
                if (runStart >= 0 && (lastOn - runStart) * hopSeconds >= 0.2)
                    heard.push_back({runStart * hopSeconds + centre, lastOn * hopSeconds + centre});
                runStart = i;
            }
            lastOn = i;
        }
    }
    if (runStart >= 0 && (lastOn - runStart) * hopSeconds >= 0.2)
        heard.push_back({runStart * hopSeconds + centre, lastOn * hopSeconds + centre});

    std::printf("%s: %.1f s; hydraulic whine %.0f Hz; the clip's whole level is %+.1f dB over its whine\n", argv[1],
                double(mono.size()) / kRate, whineHz, clipRmsDb - clipWhineDb);
    std::printf("%d stretches with the whine and its octave %.0f dB or more over their neighbouring bins\n",
                int(heard.size()), kProminentDb);
    std::printf("levels: mean square in dB full scale, over the second before the start and the stretch's middle\n");
    std::printf(
        "  start    end length | rise 10-90%% fall 90-10%% | hydraulics engine-band mix-before mix-during |"
        " whine on/before on/after hiss on/before | largest step: rise, fall, middle, second before\n");
    for (const Stretch& s : heard) {
        // The whine's envelope, 10 ms windows every millisecond, around each edge.
        const int window = kRate / 100, step = kRate / 1000;
        auto envelope = [&](double t) {
            return toneAmplitude(mono, size_t(std::max(0.0, t * kRate - window / 2)), window, whineHz);
        };
        const double steady = median([&] {
            std::vector<double> v;
            for (double t = s.from + 0.1; t < s.to - 0.1; t += 0.01) v.push_back(envelope(t));
            return v;
        }());
        const double dt = double(step) / kRate;
        // What the whine's band holds without the pump, just before and just after: the edges are measured
        // between that and the steady level.
        auto floorOver = [&](double from, double to) {
            std::vector<double> v;
            for (double t = from; t < to; t += 0.01) v.push_back(envelope(t));
            return median(v);
        };
        const double floorBefore = floorOver(s.from - 0.7, s.from - 0.2),
                     floorAfter = floorOver(s.to + 0.2, s.to + 0.7);
        auto part = [&](double floor, double share) { return floor + share * (steady - floor); };
        // The rise: the first time the envelope is 90 % of the way up, and the last time before that it was
        // under 10 %; the fall likewise from the last time at 90 %.
        double rise90 = s.from - 0.2;
        while (rise90 < s.from + 0.3 && envelope(rise90) < part(floorBefore, 0.9)) rise90 += dt;
        double rise10 = rise90;
        while (rise10 > rise90 - 0.3 && envelope(rise10) >= part(floorBefore, 0.1)) rise10 -= dt;
        double fall90 = s.to + 0.2;
        while (fall90 > s.to - 0.3 && envelope(fall90) < part(floorAfter, 0.9)) fall90 -= dt;
        double fall10 = fall90;
        while (fall10 < fall90 + 0.3 && envelope(fall10) >= part(floorAfter, 0.1)) fall10 += dt;
        const double whineDb = db(steady * steady / 2);
        auto whine = [](const Hop& h) { return h.whine; };
        auto hiss = [](const Hop& h) { return h.hiss; };
        auto engineBand = [](const Hop& h) { return h.engine; };
        auto total = [](const Hop& h) { return h.total; };
        const double before0 = s.from - 1.2, before1 = s.from - 0.2, during0 = s.from + 0.2, during1 = s.to - 0.2;
        auto over = [&](double from, double to, auto value) { return db(medianOver(hops, from, to, value)); };
        if (during1 - during0 < 0.1) {
            std::printf("%7.2f%7.2f%6.2fs | %8.1fms %9.1fms | too short for levels of its own\n", rise10, fall10,
                        fall10 - rise10, (rise90 - rise10) * 1000, (fall10 - fall90) * 1000);
            continue;
        }
        std::printf(
            "%7.2f%7.2f%6.2fs | %8.1fms %9.1fms | %8.1f %10.1f %10.1f %10.1f | %+9.1f %+8.1f %+14.1f |"
            " %.4f %.4f %.4f %.4f\n",
            rise10, fall10, fall10 - rise10, (rise90 - rise10) * 1000, (fall10 - fall90) * 1000,
            whineDb + clipRmsDb - clipWhineDb, over(before0, before1, engineBand), over(before0, before1, total),
            over(during0, during1, total), over(during0, during1, whine) - over(before0, before1, whine),
            over(during0, during1, whine) - over(s.to + 0.2, s.to + 1.2, whine),
            over(during0, during1, hiss) - over(before0, before1, hiss),
            largestStep(stereo, rise10 - 0.02, rise90 + 0.02), largestStep(stereo, fall90 - 0.02, fall10 + 0.02),
            largestStep(stereo, during0, during1), largestStep(stereo, before0, before1));
    }
    return 0;
}

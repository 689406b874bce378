// The two music loops. Each is sixteen bars in two sections (a phrase, the phrase again with a new ending,
// then a second phrase likewise) over a four-chord progression, with a soft pad, a plucked bass, an
// arpeggio, a melody from the key's pentatonic scale and light drums. Notes ringing past the end wrap round
// to the start, so the loop has no seam. Everything is drawn from a fixed seed: the same track every run.
#include <algorithm>
#include <array>
#include <vector>

#include "game/audio/game_sounds.hpp"
#include "platform/audio/synth.hpp"

namespace game_sounds {

namespace {

using rw::synth::addNoise;
using rw::synth::addSweep;
using rw::synth::addTone;
using rw::synth::ClipBuffer;
using rw::synth::Envelope;
using rw::synth::Noise;
using rw::synth::noteFrequency;
using rw::synth::Partial;

constexpr int kMusicRate = 32000;
constexpr int kBars = 16;

const std::vector<Partial> kPad = {{1, 1, 0.4f}, {2, 0.35f, 0.6f}, {3, 0.12f, 0.9f}, {1.003, 0.6f, 0.4f}};
const std::vector<Partial> kKeys = {{1, 1, 2.2f}, {2, 0.42f, 3.4f}, {3, 0.18f, 5}, {4, 0.08f, 7}};
const std::vector<Partial> kBass = {{1, 1, 2.5f}, {2, 0.55f, 4}, {3, 0.2f, 7}};
const std::vector<Partial> kLead = {{1, 1, 1.2f}, {2, 0.3f, 2}, {3, 0.16f, 3}, {5, 0.05f, 5}};

/// A chord as its root (MIDI) and whether it is minor.
struct Chord {
    int root;
    bool minor;
    std::array<int, 3> notes() const { return {root, root + (minor ? 3 : 4), root + 7}; }
};

struct Style {
    double bpm;
    std::array<Chord, 8> sectionA;
    std::array<Chord, 8> sectionB;
    int tonic;                  ///< MIDI note of the key
    float padLevel, keysLevel, bassLevel, leadLevel, drumLevel;
    bool backbeat;              ///< snare on two and four, bass on every eighth
    uint32_t seed;
};

/// Rhythms of one bar of melody, in eighths; 0 marks a rest of one eighth.
const std::vector<std::vector<int>> kRhythms = {
    {4, 4}, {2, 2, 4}, {3, 1, 2, 2}, {2, 2, 2, 2}, {6, 2}, {1, 1, 2, 4}, {2, 0, 2, 4}, {4, 2, 2},
};

/// The nearest note of the key's major pentatonic scale at or above `note`, stepping `steps` scale notes.
int pentatonicStep(int tonic, int note, int steps) {
    static const int degrees[] = {0, 2, 4, 7, 9};
    // Walk the scale from a low anchor to the note, then move.
    std::vector<int> scale;
    for (int octave = -2; octave <= 3; ++octave)
        for (int d : degrees) scale.push_back(tonic + 12 * octave + d);
    size_t at = 0;
    while (at + 1 < scale.size() && scale[at] < note) ++at;
    long moved = long(at) + steps;
    moved = std::max(0L, std::min(long(scale.size()) - 1, moved));
    return scale[size_t(moved)];
}

/// One bar of melody notes (start eighth, length in eighths, MIDI note) ending near `note`.
struct MelodyNote {
    int start, length, note;
};
std::vector<MelodyNote> melodyBar(const Style& style, const Chord& chord, int& note, Noise& rng, bool phraseEnd) {
    std::vector<MelodyNote> out;
    if (phraseEnd) {
        // Phrases come to rest on a chord tone held for most of the bar.
        note = chord.notes()[size_t(rng.below(3))] + 12;
        while (note < style.tonic + 7) note += 12;
        while (note > style.tonic + 21) note -= 12;
        out.push_back({0, 6, note});
        return out;
    }
    const std::vector<int>& rhythm = kRhythms[size_t(rng.below(int(kRhythms.size())))];
    int at = 0;
    for (int length : rhythm) {
        if (length == 0) {
            at += 1;
            continue;
        }
        static const int moves[] = {-2, -1, -1, 1, 1, 2, 0, 3};
        note = pentatonicStep(style.tonic, note, moves[rng.below(8)]);
        // Stay in a singable range an octave and a half above the tonic.
        if (note < style.tonic + 7) note = pentatonicStep(style.tonic, note, 2);
        if (note > style.tonic + 24) note = pentatonicStep(style.tonic, note, -3);
        out.push_back({at, length, note});
        at += length;
    }
    return out;
}

void addDrums(ClipBuffer& out, const Style& style, double barStart, double beat, int bar) {
    const float level = style.drumLevel;
    for (int b = 0; b < 4; ++b) {
        const double t = barStart + b * beat;
        if (b == 0 || b == 2 || (style.backbeat && b == 3 && bar % 2 == 1))
            addSweep(out, t, 0.22, 120, 42, level, 12, {0.002, 0.04});
        if (style.backbeat && (b == 1 || b == 3)) {
            addNoise(out, t, 0.2, level * 0.55f, 900, 7000, 16, 7000u + uint32_t(bar * 4 + b), {0.001, 0.06});
            addSweep(out, t, 0.08, 230, 180, level * 0.3f, 30, {0.001, 0.03});
        }
        for (int half = 0; half < 2; ++half) {
            const float accent = half == 0 ? 1.f : 0.6f;
            addNoise(out, t + half * beat / 2, 0.045, level * 0.22f * accent, 5000, 12000, 70,
                     9000u + uint32_t(bar * 8 + b * 2 + half), {0.001, 0.02});
        }
    }
}

rw::AudioClip compose(const Style& style, const char* name) {
    const double beat = 60.0 / style.bpm;
    const double bar = 4 * beat;
    const double eighth = beat / 2;
    ClipBuffer out(kMusicRate, kBars * bar, true);
    Noise rng(style.seed);

    // The melody: phrase 1 over bars 0-3, again over 4-7 with a new last bar; phrase 2 over 8-15 likewise.
    std::array<std::vector<MelodyNote>, kBars> melody;
    for (int section = 0; section < 2; ++section) {
        const std::array<Chord, 8>& chords = section == 0 ? style.sectionA : style.sectionB;
        int note = style.tonic + 12 + (section == 0 ? 4 : 7);
        std::array<std::vector<MelodyNote>, 4> phrase;
        for (int b = 0; b < 4; ++b) phrase[size_t(b)] = melodyBar(style, chords[size_t(b)], note, rng, b == 3);
        for (int b = 0; b < 8; ++b) {
            if (b < 7) {
                melody[size_t(section * 8 + b)] = phrase[size_t(b % 4)];
            } else {
                // The section closes on the third falling to the tonic.
                melody[size_t(section * 8 + b)] = {{0, 2, style.tonic + 16}, {2, 6, style.tonic + 12}};
            }
        }
    }

    for (int b = 0; b < kBars; ++b) {
        const Chord& chord = b < 8 ? style.sectionA[size_t(b)] : style.sectionB[size_t(b - 8)];
        const double t0 = b * bar;
        const auto notes = chord.notes();
        // Pad: the chord held across the bar, swelling in slowly.
        for (int n : notes) addTone(out, t0, bar * 1.05, noteFrequency(n), style.padLevel, kPad, {0.35, 0.4});
        // Bass: root on the beats (or every eighth when driving), an octave and a fifth for movement.
        const int steps = style.backbeat ? 8 : 4;
        for (int s = 0; s < steps; ++s) {
            const int bassNote = chord.root - 24 + ((s % 4 == 3) ? 7 : 0);
            const double len = style.backbeat ? eighth * 0.9 : beat * 0.95;
            addTone(out, t0 + s * bar / steps, len, noteFrequency(bassNote), style.bassLevel, kBass, {0.004, 0.05});
        }
        // Arpeggio of the chord in eighths, rising then falling.
        static const int order[] = {0, 1, 2, 1, 0, 1, 2, 1};
        for (int e = 0; e < 8; ++e) {
            const int n = notes[size_t(order[e])] + (e >= 4 && order[e] == 2 ? 12 : 0);
            addTone(out, t0 + e * eighth, eighth * 1.6, noteFrequency(n), style.keysLevel * (e % 2 ? 0.7f : 1.f), kKeys,
                    {0.004, 0.08});
        }
        for (const MelodyNote& m : melody[size_t(b)])
            addTone(out, t0 + m.start * eighth, m.length * eighth * 0.95, noteFrequency(m.note), style.leadLevel, kLead,
                    {0.02, 0.12});
        addDrums(out, style, t0, beat, b);
    }
    rw::synth::lowPass(out, 9000);
    out.normalise(0.45f);  // under the effects, with room for them on top
    return out.take(name);
}

}  // namespace

rw::AudioClip menuMusic() {
    // Calm and open: C major, I-vi-IV-V, then IV-V-iii-vi turning back home.
    const Style style{
        88,
        {{{60, false}, {57, true}, {65, false}, {67, false}, {60, false}, {57, true}, {65, false}, {67, false}}},
        {{{65, false}, {67, false}, {64, true}, {57, true}, {65, false}, {67, false}, {60, false}, {60, false}}},
        60, 0.05f, 0.07f, 0.22f, 0.16f, 0.22f, false, 0x5eed0001u};
    return compose(style, MenuMusic);
}

rw::AudioClip gameplayMusic() {
    // Busier and brighter for driving: G major, I-V-vi-IV, then vi-IV-I-V, with a backbeat.
    const Style style{
        116,
        {{{67, false}, {62, false}, {64, true}, {60, false}, {67, false}, {62, false}, {60, false}, {62, false}}},
        {{{64, true}, {60, false}, {67, false}, {62, false}, {64, true}, {60, false}, {62, false}, {62, false}}},
        55, 0.035f, 0.06f, 0.26f, 0.15f, 0.32f, true, 0x5eed0002u};
    return compose(style, GameplayMusic);
}

}  // namespace game_sounds

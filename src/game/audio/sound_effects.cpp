// The effects: short button sounds and jingles, and the machines' loops. Loops are built in circular buffers
// from whole cycles of every periodic part, so they repeat without a seam.
#include "game/audio/game_sounds.hpp"
#include "platform/audio/synth.hpp"

namespace game_sounds {

namespace {

using rw::synth::addNoise;
using rw::synth::addSweep;
using rw::synth::addTone;
using rw::synth::amplitudeModulate;
using rw::synth::ClipBuffer;
using rw::synth::Envelope;
using rw::synth::Noise;
using rw::synth::noteFrequency;
using rw::synth::Partial;

constexpr int kRate = 48000;

const std::vector<Partial> kBell = {{1, 1, 3}, {2.76, 0.35f, 6}, {5.4, 0.12f, 9}, {2, 0.2f, 4}};
const std::vector<Partial> kPluck = {{1, 1, 9}, {2, 0.5f, 14}, {3, 0.22f, 20}};
const std::vector<Partial> kBrass = {{1, 1, 0.8f}, {2, 0.6f, 1}, {3, 0.4f, 1.3f}, {4, 0.22f, 1.6f}, {5, 0.1f, 2}};
const std::vector<Partial> kSine = {{1, 1, 0}};

/// Noise filling a whole loop: it runs on past the end into the start, fading out there as the start fades
/// in, because filtered noise would otherwise jump at the seam.
void loopNoise(ClipBuffer& b, double seconds, float amplitude, double lowCut, double highCut, uint32_t seed) {
    const double fade = 0.05;
    addNoise(b, 0, seconds + fade, amplitude, lowCut, highCut, 0, seed, {fade, fade});
}

rw::AudioClip finish(ClipBuffer& b, const char* name, float peak) {
    b.normalise(peak);
    return b.take(name);
}

rw::AudioClip buttonClick() {
    ClipBuffer b(kRate, 0.06, false);
    addTone(b, 0, 0.05, 1750, 1, {{1, 1, 70}, {2.1, 0.3f, 110}}, {0.0005, 0.01});
    addNoise(b, 0, 0.008, 0.5f, 2000, 12000, 300, 11, {0.0002, 0.004});
    return finish(b, ButtonClick, 0.55f);
}

rw::AudioClip playButton() {
    ClipBuffer b(kRate, 0.32, false);
    addTone(b, 0, 0.16, noteFrequency(76), 1, kBell, {0.002, 0.04});
    addTone(b, 0.07, 0.24, noteFrequency(83), 1, kBell, {0.002, 0.08});
    return finish(b, PlayButton, 0.6f);
}

rw::AudioClip nextPreviousButton() {
    ClipBuffer b(kRate, 0.1, false);
    addSweep(b, 0, 0.09, 520, 980, 1, 18, {0.002, 0.03});
    addNoise(b, 0, 0.05, 0.15f, 3000, 9000, 60, 12, {0.005, 0.02});
    return finish(b, NextPreviousButton, 0.5f);
}

rw::AudioClip levelComplete() {
    // A rising arpeggio landing on a ringing major chord.
    ClipBuffer b(kRate, 2.2, false);
    const int run[] = {72, 76, 79, 84};
    for (int i = 0; i < 4; ++i) addTone(b, 0.12 * i, 0.35, noteFrequency(run[i]), 0.8f, kBell, {0.002, 0.1});
    for (int n : {72, 76, 79, 84}) addTone(b, 0.55, 1.6, noteFrequency(n), 0.45f, kBell, {0.004, 0.5});
    addTone(b, 0.55, 1.5, noteFrequency(48), 0.5f, kPluck, {0.004, 0.4});
    return finish(b, LevelComplete, 0.6f);
}

rw::AudioClip levelFail() {
    // Three falling steps and a long low note that sags.
    ClipBuffer b(kRate, 2.1, false);
    const int steps[] = {67, 66, 65};
    for (int i = 0; i < 3; ++i) addTone(b, 0.28 * i, 0.3, noteFrequency(steps[i]), 0.7f, kBrass, {0.02, 0.06});
    addSweep(b, 0.84, 1.2, noteFrequency(64), noteFrequency(62), 0.5f, 1.2f, {0.03, 0.4});
    addTone(b, 0.84, 1.2, noteFrequency(52), 0.35f, kBrass, {0.03, 0.5});
    return finish(b, LevelFail, 0.6f);
}

rw::AudioClip pickup() {
    ClipBuffer b(kRate, 0.3, false);
    addSweep(b, 0, 0.12, 700, 1500, 0.8f, 6, {0.002, 0.02});
    addTone(b, 0.1, 0.18, 1568, 0.7f, kBell, {0.002, 0.06});
    return finish(b, Pickup, 0.55f);
}

rw::AudioClip levelButton() {
    ClipBuffer b(kRate, 0.22, false);
    addTone(b, 0, 0.2, noteFrequency(72), 1, kPluck, {0.001, 0.05});
    addTone(b, 0, 0.12, noteFrequency(84), 0.3f, kSine, {0.001, 0.05});
    return finish(b, LevelButton, 0.55f);
}

rw::AudioClip drill() {
    // A hammering bit: a buzzing 110 Hz motor under grinding noise, beating 25 times a second. The grind is kept
    // under 3 kHz and the whole smoothed above 4 kHz: a hiss up there tires the ear in a long drilling. Quieter
    // than the music, which it plays over for minutes.
    ClipBuffer b(kRate, 1.0, true);
    addTone(b, 0, 1.0, 110, 0.5f, {{1, 1, 0}, {2, 0.6f, 0}, {3, 0.45f, 0}, {5, 0.25f, 0}, {7, 0.15f, 0}}, {0, 0});
    loopNoise(b, 1.0, 1.2f, 500, 2500, 21);
    amplitudeModulate(b, 25, 0.55f);
    rw::synth::lowPass(b, 4000);
    rw::synth::lowPass(b, 4000);
    return finish(b, Drill, 0.22f);
}

rw::AudioClip engineHum() {
    // A diesel idle at 60 Hz with a firing throb; the source's pitch raises it with speed.
    ClipBuffer b(kRate, 1.0, true);
    addTone(b, 0, 1.0, 60, 1, {{1, 1, 0}, {2, 0.8f, 0}, {3, 0.35f, 0}, {4, 0.3f, 0}, {6, 0.12f, 0}}, {0, 0});
    loopNoise(b, 1.0, 1.2f, 40, 400, 22);
    amplitudeModulate(b, 30, 0.3f);
    return finish(b, EngineHum, 0.6f);
}

rw::AudioClip hydraulicArm() {
    // A gear pump under load: a whine with two harmonics, far above the engine's throb and the drill's buzz,
    // wavering as the flow changes, over the hiss of oil forced through the valve (3-7 kHz, above the drill's
    // tamed grind). Whole cycles of each in the second, so the loop has no seam.
    ClipBuffer b(kRate, 1.0, true);
    addTone(b, 0, 1.0, kHydraulicWhineHz, 0.6f, {{1, 1, 0}, {2, 0.35f, 0}, {3, 0.12f, 0}}, {0, 0});
    loopNoise(b, 1.0, 0.45f, 3000, 7000, 23);
    amplitudeModulate(b, 6, 0.2f);
    return finish(b, HydraulicArm, 0.5f);
}

rw::AudioClip tipping() {
    // A load sliding off: a falling rumble with scattered gravel.
    ClipBuffer b(kRate, 2.6, false);
    addNoise(b, 0, 2.5, 1.5f, 50, 700, 1.2f, 24, {0.15, 0.6});
    Noise rng(25);
    for (int i = 0; i < 140; ++i) {
        const double t = 0.1 + 2.1 * (0.5 + 0.5 * rng.next()) * (0.5 + 0.5 * rng.next());
        const float level = 0.25f + 0.2f * rng.next();
        addNoise(b, t, 0.03, level, 800, 6000, 120, 100u + uint32_t(i), {0.001, 0.01});
    }
    return finish(b, Tipping, 0.65f);
}

rw::AudioClip mixerDrum() {
    // A turning drum: churning low noise swelling three times in its two seconds, over a motor hum.
    ClipBuffer b(kRate, 2.0, true);
    loopNoise(b, 2.0, 1.6f, 80, 900, 26);
    amplitudeModulate(b, 1.5, 0.6f);
    addTone(b, 0, 2.0, 45, 0.35f, {{1, 1, 0}, {2, 0.5f, 0}, {3, 0.2f, 0}}, {0, 0});
    return finish(b, MixerDrum, 0.55f);
}

rw::AudioClip cutting() {
    // A saw in wood: a whine at 420 Hz that wavers as the teeth bite, over a rasping band of noise.
    ClipBuffer b(kRate, 1.0, true);
    addTone(b, 0, 1.0, 420, 0.5f, {{1, 1, 0}, {2, 0.5f, 0}, {3, 0.3f, 0}, {4, 0.12f, 0}}, {0, 0});
    loopNoise(b, 1.0, 1.0f, 600, 3000, 27);
    amplitudeModulate(b, 14, 0.45f);
    rw::synth::lowPass(b, 5000);
    return finish(b, Cutting, 0.45f);
}

rw::AudioClip concretePour() {
    // Wet concrete sliding down a chute: a low slushing noise that surges twice a second.
    ClipBuffer b(kRate, 2.0, true);
    loopNoise(b, 2.0, 1.6f, 60, 700, 28);
    loopNoise(b, 2.0, 0.3f, 900, 1800, 29);
    amplitudeModulate(b, 2, 0.5f);
    rw::synth::lowPass(b, 3000);
    return finish(b, ConcretePour, 0.45f);
}

}  // namespace

void addEffectRecipes(rw::ClipLibrary& clips) {
    clips.addRecipe(ButtonClick, buttonClick);
    clips.addRecipe(PlayButton, playButton);
    clips.addRecipe(NextPreviousButton, nextPreviousButton);
    clips.addRecipe(LevelComplete, levelComplete);
    clips.addRecipe(LevelFail, levelFail);
    clips.addRecipe(Pickup, pickup);
    clips.addRecipe(LevelButton, levelButton);
    clips.addRecipe(Drill, drill);
    clips.addRecipe(EngineHum, engineHum);
    clips.addRecipe(HydraulicArm, hydraulicArm);
    clips.addRecipe(Tipping, tipping);
    clips.addRecipe(MixerDrum, mixerDrum);
    clips.addRecipe(Cutting, cutting);
    clips.addRecipe(ConcretePour, concretePour);
}

}  // namespace game_sounds

// Every sound the game names exists, is audible, stays in range, repeats the same on every run, and the
// loops join without a click.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "game/audio/game_sounds.hpp"
#include "platform/audio/audio_mixer.hpp"
#include "platform/audio/mixer.hpp"

namespace {

// The library is built once and shared by the suite, so tests should only read it; one that needs
// a fresh build makes its own.
class GameSounds : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        library = new rw::ClipLibrary;
        game_sounds::addRecipes(*library);
    }
    static void TearDownTestSuite() { delete library; }
    static rw::ClipLibrary* library;
};
rw::ClipLibrary* GameSounds::library = nullptr;

TEST_F(GameSounds, EveryClipIsAudibleAndInRange) {
    for (const char* name : game_sounds::all()) {
        SCOPED_TRACE(name);
        const rw::AudioClip* clip = library->find(name);
        ASSERT_NE(clip, nullptr);
        float peak = 0;
        for (float s : clip->samples) {
            ASSERT_TRUE(std::isfinite(s));
            peak = std::max(peak, std::fabs(s));
        }
        EXPECT_LE(peak, 0.8f) << "room left for other sounds before the mix clips";
        EXPECT_GE(peak, 0.2f) << "audible";
        if (game_sounds::loops(name)) {
            EXPECT_GE(clip->seconds(), 0.9);
        } else {
            EXPECT_LE(clip->seconds(), 3.0) << "a one-shot effect";
        }
    }
}

TEST_F(GameSounds, MusicLoopsAreLongAndHaveNoSilentHoles) {
    for (const char* name : {game_sounds::MenuMusic, game_sounds::GameplayMusic}) {
        SCOPED_TRACE(name);
        const rw::AudioClip* clip = library->find(name);
        ASSERT_NE(clip, nullptr);
        EXPECT_GE(clip->seconds(), 30.0) << "a short loop grows tiresome within minutes";
        // One second of samples. Only full windows are measured, so a clip of 30.5 s is checked
        // for 30 seconds and its last half is not.
        const size_t window = size_t(clip->sampleRate);
        for (size_t start = 0; start + window <= clip->samples.size(); start += window) {
            double energy = 0;
            for (size_t i = start; i < start + window; ++i) energy += double(clip->samples[i]) * clip->samples[i];
            // Root mean square of the window: a steady 0.03 gives 0.03 and passes, while silence
            // gives 0 and fails.
            EXPECT_GT(std::sqrt(energy / double(window)), 0.02) << "second " << start / window;
        }
    }
}

TEST_F(GameSounds, LoopsJoinWithoutAClick) {
    for (const char* name : game_sounds::all()) {
        if (!game_sounds::loops(name)) continue;
        SCOPED_TRACE(name);
        const std::vector<float>& s = library->find(name)->samples;
        float largestStep = 0;
        for (size_t i = 1; i < s.size(); ++i) largestStep = std::max(largestStep, std::fabs(s[i] - s[i - 1]));
        // With inner steps of up to 0.05, a clip ending at 0.10 may start again at 0.12 but not at
        // 0.20.
        EXPECT_LE(std::fabs(s.front() - s.back()), largestStep) << "the seam jumps further than any other step";
    }
}

/// Loudness in dBFS, and the share of the energy above 4 kHz, or above `cutoff` Hz (what a one-pole low-pass
/// there leaves out).
struct Level {
    double rmsDb;
    double aboveCutoff;  ///< share of the energy above the cutoff
};
Level levelOf(const rw::AudioClip& clip, double cutoff = 4000) {
    const double a = 1.0 - std::exp(-6.283185307 * cutoff / clip.sampleRate);
    double energy = 0, high = 0, smooth = 0;
    for (float s : clip.samples) {
        smooth += a * (s - smooth);
        energy += double(s) * s;
        high += (s - smooth) * (s - smooth);
    }
    return {10 * std::log10(energy / double(clip.samples.size())), high / energy};
}

TEST_F(GameSounds, TheDrillSitsUnderTheMusicWithoutHiss) {
    // It plays for minutes over the play music: louder, or bright, it drowns the music and tires the ear.
    const Level music = levelOf(*library->find(game_sounds::GameplayMusic));
    const Level drill = levelOf(*library->find(game_sounds::Drill));
    EXPECT_LE(drill.rmsDb, music.rmsDb - 1.5);
    EXPECT_LT(drill.aboveCutoff, 0.03);
    // The loops heard for as long as a vehicle drives or a machine works stay dark too. The hydraulics are the
    // exception by design: a pump's whine and the hiss of its oil, heard a few seconds at a time while a part
    // moves, and meant to stand out over the engine; they are still kept off the top octaves.
    struct Limit {
        const char* clip;
        double above4kHz;
    };
    const Limit limits[] = {{game_sounds::Cutting, 0.06},
                            {game_sounds::MixerDrum, 0.06},
                            {game_sounds::ConcretePour, 0.06},
                            {game_sounds::EngineHum, 0.06},
                            {game_sounds::HydraulicArm, 0.15}};
    for (const Limit& l : limits) EXPECT_LT(levelOf(*library->find(l.clip)).aboveCutoff, l.above4kHz) << l.clip;
}

TEST_F(GameSounds, TheHydraulicsSoundApartFromTheEngineTheyPlayOver) {
    // Both low, the arm's motion was lost in the idling engine: the pump's whine lives above 1 kHz, the engine
    // below it.
    EXPECT_GT(levelOf(*library->find(game_sounds::HydraulicArm), 1000).aboveCutoff, 0.5);
    EXPECT_LT(levelOf(*library->find(game_sounds::EngineHum), 1000).aboveCutoff, 0.05);
}

TEST_F(GameSounds, TheMusicAndTheLoudestEffectTogetherStayUnderTheKnee) {
    auto peakOf = [](const rw::AudioClip& clip) {
        float peak = 0;
        for (float s : clip.samples) peak = std::max(peak, std::fabs(s));
        return peak;
    };
    float music = 0, effect = 0;
    for (const char* name : game_sounds::all()) {
        const float peak = peakOf(*library->find(name));
        const std::string n = name;
        if (n == game_sounds::MenuMusic || n == game_sounds::GameplayMusic)
            music = std::max(music, peak);
        else
            effect = std::max(effect, peak);
    }
    EXPECT_LE((music + effect) * rw::AudioMixer::gainFromDecibels(game_sounds::kHeadroomDecibels), rw::Mixer::kClipKnee);
}

// Compares every float exactly, so a recipe that drew on the clock or on state left by an earlier
// build would fail here.
TEST_F(GameSounds, SameSamplesEveryTime) {
    rw::ClipLibrary again;
    game_sounds::addRecipes(again);
    for (const char* name : {game_sounds::GameplayMusic, game_sounds::Drill, game_sounds::Tipping}) {
        EXPECT_EQ(again.find(name)->samples, library->find(name)->samples) << name;
    }
}

}  // namespace

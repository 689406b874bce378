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
        const size_t window = size_t(clip->sampleRate);
        for (size_t start = 0; start + window <= clip->samples.size(); start += window) {
            double energy = 0;
            for (size_t i = start; i < start + window; ++i) energy += double(clip->samples[i]) * clip->samples[i];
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
        EXPECT_LE(std::fabs(s.front() - s.back()), largestStep) << "the seam jumps further than any other step";
    }
}

/// Loudness in dBFS, and the share of the energy above 4 kHz (what a one-pole low-pass at 4 kHz leaves out).
struct Level {
    double rmsDb;
    double above4kHz;
};
Level levelOf(const rw::AudioClip& clip) {
    const double a = 1.0 - std::exp(-6.283185307 * 4000.0 / clip.sampleRate);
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
    EXPECT_LT(drill.above4kHz, 0.03);
    for (const char* machine : {game_sounds::HydraulicArm, game_sounds::Cutting, game_sounds::MixerDrum,
                                game_sounds::ConcretePour, game_sounds::EngineHum}) {
        EXPECT_LT(levelOf(*library->find(machine)).above4kHz, 0.06) << machine;
    }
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

TEST_F(GameSounds, SameSamplesEveryTime) {
    rw::ClipLibrary again;
    game_sounds::addRecipes(again);
    for (const char* name : {game_sounds::GameplayMusic, game_sounds::Drill, game_sounds::Tipping}) {
        EXPECT_EQ(again.find(name)->samples, library->find(name)->samples) << name;
    }
}

}  // namespace

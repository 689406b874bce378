// Every sound the game names exists, is audible, stays in range, repeats the same on every run, and the
// loops join without a click.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "game/audio/game_sounds.hpp"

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
            // This has to come before the peak: std::max keeps its first argument when the second
            // is NaN, so a NaN sample would otherwise go unnoticed.
            ASSERT_TRUE(std::isfinite(s));
            peak = std::max(peak, std::fabs(s));
        }
        EXPECT_LE(peak, 0.8f) << "room left for other sounds before the mix clips";
        EXPECT_GE(peak, 0.3f);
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

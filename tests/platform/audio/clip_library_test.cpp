// Clips by name: recipes made once on first use, replacements that keep old clips alive, unknown names.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/audio/clip_library.hpp"
#include "platform/audio/synth.hpp"

namespace rw {
namespace {

TEST(ClipLibrary, RecipeRunsOnceOnFirstUse) {
    ClipLibrary clips;
    int made = 0;
    clips.addRecipe("beep", [&made] {
        ++made;
        return AudioClip{"", 8000, std::vector<float>(10, 0.5f)};
    });
    EXPECT_TRUE(clips.has("beep"));
    EXPECT_EQ(made, 0);
    const AudioClip* a = clips.find("beep");
    const AudioClip* b = clips.find("beep");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a, b);
    EXPECT_EQ(made, 1);
    EXPECT_EQ(a->name, "beep");
    EXPECT_EQ(a->sampleRate, 8000);
}

TEST(ClipLibrary, ReplacedClipStaysReadableForVoicesStillOnIt) {
    ClipLibrary clips;
    const AudioClip* old = clips.add(AudioClip{"tone", 48000, std::vector<float>(4, 0.25f)});
    const AudioClip* fresh = clips.add(AudioClip{"tone", 48000, std::vector<float>(4, 0.5f)});
    EXPECT_EQ(clips.find("tone"), fresh);
    EXPECT_FLOAT_EQ(old->samples[3], 0.25f);
}

TEST(ClipLibrary, UnknownNameIsNull) {
    ClipLibrary clips;
    EXPECT_EQ(clips.find("nothing"), nullptr);
    EXPECT_FALSE(clips.has("nothing"));
}

TEST(Synth, NotePastTheEndWrapsInALoopAndIsCutOtherwise) {
    // A 0.4 s note starting 0.8 s into a 1 s buffer: its last half lands on the start of a loop.
    synth::ClipBuffer loop(1000, 1.0, true);
    synth::ClipBuffer once(1000, 1.0, false);
    for (synth::ClipBuffer* b : {&loop, &once}) synth::addTone(*b, 0.8, 0.4, 50, 1, {{1, 1, 0}}, {0, 0});
    float wrapped = 0, dropped = 0;
    for (int i = 0; i < 200; ++i) {
        wrapped = std::max(wrapped, std::fabs(loop.samples()[size_t(i)]));
        dropped = std::max(dropped, std::fabs(once.samples()[size_t(i)]));
    }
    EXPECT_GT(wrapped, 0.9f);
    EXPECT_EQ(dropped, 0.f);
    EXPECT_EQ(loop.samples()[900], once.samples()[900]);
}

TEST(Synth, ToneHasItsPitchAndStaysInRange) {
    synth::ClipBuffer buffer(48000, 1.0, false);
    synth::addTone(buffer, 0, 1.0, 440, 0.8f, {{1, 1, 0}}, {0.001, 0.001});
    // Count upward zero crossings: a 440 Hz sine crosses 440 times a second.
    int crossings = 0;
    const auto& s = buffer.samples();
    for (size_t i = 1; i < s.size(); ++i)
        if (s[i - 1] < 0 && s[i] >= 0) ++crossings;
    EXPECT_NEAR(crossings, 440, 1);
    for (float v : s) ASSERT_LE(std::fabs(v), 0.8f + 1e-4f);
    EXPECT_NEAR(synth::noteFrequency(69), 440.0, 1e-9);
    EXPECT_NEAR(synth::noteFrequency(81), 880.0, 1e-9);
}

}  // namespace
}  // namespace rw

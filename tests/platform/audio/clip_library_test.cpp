// Clips by name: recipes made once on first use, replacements that keep old clips alive, unknown names.
#include <gtest/gtest.h>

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

TEST(Synth, CircularBufferWrapsAndPlainBufferDrops) {
    synth::ClipBuffer loop(10, 1.0, true);
    loop.add(12, 1.f);
    loop.add(-1, 2.f);
    EXPECT_FLOAT_EQ(loop.samples()[2], 1.f);
    EXPECT_FLOAT_EQ(loop.samples()[9], 2.f);
    synth::ClipBuffer once(10, 1.0, false);
    once.add(12, 1.f);
    once.add(-1, 1.f);
    for (float s : once.samples()) EXPECT_EQ(s, 0.f);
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

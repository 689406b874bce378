#pragma once
// An engine with the audio system on the null device and a few plain test clips, mixed by hand.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/audio/audio_source.hpp"
#include "platform/audio/audio_system.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/game_object.hpp"

namespace rw::test {

constexpr int kRate = 48000;

/// A clip holding one value throughout, so a mixed sample reads as a sum of gains.
inline AudioClip constantClip(const std::string& name, float value, int frames) {
    return AudioClip{name, kRate, std::vector<float>(size_t(frames), value)};
}

/// A clip whose sample i is i / frames: the output tells where in the clip a voice is.
inline AudioClip rampClip(const std::string& name, int frames) {
    AudioClip clip{name, kRate, std::vector<float>(size_t(frames))};
    for (int i = 0; i < frames; ++i) clip.samples[size_t(i)] = float(i) / float(frames);
    return clip;
}

class AudioFixture : public ::testing::Test {
protected:
    AudioFixture() {
        audio = &engine.addSystem(std::make_unique<AudioSystem>(AudioSettings{.useDevice = false, .sampleRate = kRate}));
        audio->clips().add(constantClip("quarter", 0.25f, kRate));
        audio->clips().add(constantClip("eighth", 0.125f, kRate));
        audio->clips().add(rampClip("ramp", 1000));
        audio->mixer().addGroup("BG_Sound");
        audio->mixer().addGroup("Music");
    }

    AudioSource& source(const std::string& clip, const std::string& group = "") {
        GameObject& o = engine.world().create("source " + std::to_string(++m_count));
        auto* s = o.addComponent<AudioSource>();
        s->setClip(clip);
        s->setGroup(group);
        return *s;
    }

    /// Mixes `frames` frames, interleaved left and right.
    std::vector<float> renderStereo(int frames) {
        std::vector<float> stereo(static_cast<size_t>(2 * frames));
        EXPECT_TRUE(audio->render(stereo.data(), frames));
        return stereo;
    }

    /// Mixes `frames` frames and returns the left channel, checking the right one matches it.
    std::vector<float> render(int frames) {
        std::vector<float> stereo(static_cast<size_t>(2 * frames));
        EXPECT_TRUE(audio->render(stereo.data(), frames));
        std::vector<float> left(static_cast<size_t>(frames));
        for (int i = 0; i < frames; ++i) {
            left[size_t(i)] = stereo[size_t(2 * i)];
            EXPECT_EQ(stereo[size_t(2 * i)], stereo[size_t(2 * i + 1)]);
        }
        return left;
    }

    Engine engine;
    AudioSystem* audio = nullptr;

private:
    int m_count = 0;
};

}  // namespace rw::test

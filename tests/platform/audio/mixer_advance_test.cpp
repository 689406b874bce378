// A device that plays nothing advances the mixer instead of rendering it: every voice must still end on the
// same call as it would have when heard, or a silent run and a heard one would tell the game different things.
#include <gtest/gtest.h>

#include <vector>

#include "platform/audio/mixer.hpp"

namespace rw::test {
namespace {

struct Step {
    int frames;                                  ///< rendered or advanced after the commands
    std::vector<MixerCommand> commands;
};

MixerCommand start(uint16_t voice, uint32_t playId, const AudioClip& clip, float pitch, bool loop) {
    MixerCommand c;
    c.kind = MixerCommand::Kind::Start;
    c.voice = voice;
    c.playId = playId;
    c.clip = &clip;
    c.params.pitch = pitch;
    c.params.loop = loop;
    return c;
}

MixerCommand change(MixerCommand::Kind kind, uint16_t voice, uint32_t playId) {
    MixerCommand c;
    c.kind = kind;
    c.voice = voice;
    c.playId = playId;
    return c;
}

/// The voices that finished after each step, as "voice:playId" numbers.
std::vector<std::vector<uint64_t>> finishes(const std::vector<Step>& steps, bool heard) {
    Mixer mixer(48000);
    std::vector<float> out;
    std::vector<std::vector<uint64_t>> seen;
    for (const Step& s : steps) {
        for (const MixerCommand& c : s.commands) EXPECT_TRUE(mixer.send(c));
        if (heard) {
            out.assign(size_t(2 * s.frames), 0.f);
            mixer.render(out.data(), s.frames);
        } else {
            mixer.advance(s.frames);
        }
        std::vector<uint64_t> ended;
        MixerEvent e;
        while (mixer.pollEvent(e)) ended.push_back(uint64_t(e.voice) << 32 | e.playId);
        seen.push_back(ended);
    }
    return seen;
}

TEST(MixerAdvance, VoicesEndOnTheSameCallAsWhenRendered) {
    AudioClip shortClip{"short", 44100, std::vector<float>(1999, 0.5f)};
    AudioClip loopClip{"loop", 22050, std::vector<float>(777, 0.25f)};
    MixerCommand listenerPaused;
    listenerPaused.kind = MixerCommand::Kind::Listener;
    listenerPaused.value = 1;
    listenerPaused.paused = true;
    MixerCommand listenerOn = listenerPaused;
    listenerOn.paused = false;
    MixerCommand oneShotNow = start(2, 9, loopClip, 1.3f, false);
    oneShotNow.kind = MixerCommand::Kind::Params;  // a loop told to stop looping ends where it happens to be
    const std::vector<Step> steps = {
        {0, {start(0, 1, shortClip, 1.37f, false), start(1, 2, loopClip, 0.83f, true), start(2, 9, loopClip, 1.3f, true)}},
        {512, {}},
        {512, {}},
        {300, {}},
        {512, {change(MixerCommand::Kind::Stop, 1, 2)}},  // a stop fades out over several calls
        {100, {}},
        {512, {oneShotNow, start(3, 4, shortClip, 0.5f, false), change(MixerCommand::Kind::Pause, 3, 4)}},
        {512, {change(MixerCommand::Kind::Resume, 3, 4), listenerPaused}},
        {512, {listenerOn}},
        {2000, {}},
        {512, {change(MixerCommand::Kind::Stop, 3, 4)}},
        {512, {}},
    };
    const auto heard = finishes(steps, true);
    const auto silent = finishes(steps, false);
    ASSERT_EQ(heard, silent);
    size_t total = 0;
    for (const auto& e : heard) total += e.size();
    EXPECT_EQ(total, 4u) << "the script ends all four voices, so the comparison covers each way of ending";
}

// Pitches and lengths where a block holds many laps of a loop, where a one-shot ends a hair before or after a
// block's edge, and where a sound barely moves: a silent run must find each end on the very sample a heard one
// does, or a sound that ends on a block's last sample would be told to the game one call late.
TEST(MixerAdvance, OneShotsAndLoopsOfAnyPitchEndAlike) {
    struct Case {
        size_t length;
        int rate;
        float pitch;
    };
    const Case cases[] = {{3, 48000, 1.0f},     {7, 44100, 2.71f},   {1000, 48000, 1.0f}, {1023, 48000, 1.0f},
                          {1024, 48000, 1.0f},  {1025, 48000, 1.0f}, {4097, 22050, 1.9999f},
                          {333, 48000, 0.013f}, {50000, 8000, 7.3f}, {2048, 48000, 0.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "length " << c.length << ", rate " << c.rate << ", pitch " << c.pitch);
        AudioClip clip{"clip", c.rate, std::vector<float>(c.length, 0.5f)};
        std::vector<Step> steps = {{0, {start(0, 1, clip, c.pitch, false), start(1, 2, clip, c.pitch, true)}}};
        for (int frames : {1024, 1, 1023, 2048, 700, 1024, 1024, 5000})
            steps.push_back({frames, {}});
        MixerCommand oneShotNow = start(1, 2, clip, c.pitch, false);
        oneShotNow.kind = MixerCommand::Kind::Params;  // the loop ends on its next lap
        steps.push_back({0, {oneShotNow}});
        for (int frames : {1024, 3000, 1024, 60000})
            steps.push_back({frames, {}});
        EXPECT_EQ(finishes(steps, true), finishes(steps, false));
    }
}

}  // namespace
}  // namespace rw::test

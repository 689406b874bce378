// What keeps the mix clean and placed: fades wherever a sound starts, stops or is held, stereo placement of
// sources in the world, and the mixing ahead of the device.
#include <algorithm>
#include <cmath>

#include "audio_fixture.hpp"
#include "platform/audio/audio_listener.hpp"
#include "platform/audio/mix_ahead.hpp"
#include "platform/audio/mixer.hpp"
#include "platform/audio/motion_sound.hpp"

namespace rw::test {
namespace {

using Fades = AudioFixture;

/// The largest change from one output sample to the next, starting from `from`.
float largestJump(const std::vector<float>& out, float from) {
    float largest = 0, previous = from;
    for (float v : out) {
        largest = std::max(largest, std::fabs(v - previous));
        previous = v;
    }
    return largest;
}

TEST_F(Fades, EveryWayASoundFallsSilentFadesWithoutAJump) {
    // A constant loop at 0.25: without a fade any of these would drop to 0 in one sample.
    struct Case {
        const char* what;
        void (*silence)(AudioSource&, AudioSystem&, Engine&);
        bool destroysTheSource = false;
    };
    const Case cases[] = {
        {"stop", [](AudioSource& s, AudioSystem&, Engine&) { s.stop(); }},
        {"pause", [](AudioSource& s, AudioSystem&, Engine&) { s.pause(); }},
        {"listener pause", [](AudioSource&, AudioSystem& a, Engine&) { a.setListenerPaused(true); }},
        {"object deactivated", [](AudioSource& s, AudioSystem&, Engine&) { s.gameObject().setActive(false); }},
        {"object destroyed (a scene change)",
         [](AudioSource& s, AudioSystem&, Engine& e) {
             e.world().destroy(s.gameObject());
             e.frame(0);
         },
         true},
    };
    const float smallStep = 0.25f / Mixer::kFadeFrames + 1e-6f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        audio->setListenerPaused(false);
        AudioSource& s = source("quarter");
        s.setLoop(true);
        s.play();
        ASSERT_FLOAT_EQ(render(Mixer::kFadeFrames).back(), 0.25f);
        c.silence(s, *audio, engine);
        const std::vector<float> out = render(Mixer::kFadeFrames + 64);
        EXPECT_LE(largestJump(out, 0.25f), smallStep);
        EXPECT_GT(out[Mixer::kFadeFrames / 2], 0.1f) << "still fading half-way";
        EXPECT_EQ(out.back(), 0.f);
        if (!c.destroysTheSource) s.stop();
        render(Mixer::kFadeFrames);
    }
}

TEST_F(Fades, ResumingFadesBackInAndALoopFadesInWhereAOneShotStartsAtOnce) {
    AudioSource& loop = source("quarter");
    loop.setLoop(true);
    loop.play();
    std::vector<float> out = render(Mixer::kFadeFrames);
    EXPECT_LE(largestJump(out, 0.f), 0.25f / Mixer::kFadeFrames + 1e-6f) << "a loop may begin mid-wave";

    audio->setListenerPaused(true);
    render(Mixer::kFadeFrames);
    audio->setListenerPaused(false);
    out = render(Mixer::kFadeFrames);
    EXPECT_LE(largestJump(out, 0.f), 0.25f / Mixer::kFadeFrames + 1e-6f) << "resume after a dialog";
    EXPECT_FLOAT_EQ(out.back(), 0.25f);

    loop.stop();
    render(Mixer::kFadeFrames);
    source("eighth").play();
    EXPECT_FLOAT_EQ(render(1)[0], 0.125f) << "a one-shot carries its own attack";
}

TEST_F(Fades, PlayingASoundAgainFadesTheOldOneOutAsTheNewOneStarts) {
    // A one-shot with its own attack, rising over a fade's length to 0.25, and a loop, which fades in: either
    // way the old sound falling as the new one rises leaves the sum where it was.
    AudioClip attacked = constantClip("attacked", 0.25f, kRate);
    for (int i = 0; i < Mixer::kFadeFrames; ++i) attacked.samples[size_t(i)] = 0.25f * float(i) / Mixer::kFadeFrames;
    audio->clips().add(std::move(attacked));
    struct Case {
        const char* clip;
        bool loop;
    };
    const Case cases[] = {{"attacked", false}, {"quarter", true}};
    const float smallStep = 0.25f / Mixer::kFadeFrames + 1e-6f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clip);
        AudioSource& s = source(c.clip);
        s.setLoop(c.loop);
        s.play();
        ASSERT_FLOAT_EQ(render(2 * Mixer::kFadeFrames).back(), 0.25f);
        s.play();
        const std::vector<float> out = render(2 * Mixer::kFadeFrames);
        EXPECT_LE(largestJump(out, 0.25f), smallStep);
        EXPECT_FLOAT_EQ(out.back(), 0.25f);
        EXPECT_TRUE(s.isPlaying());
        // Each old voice is given back once it has faded out, so restarts never use the voices up.
        for (int i = 0; i < 2 * Mixer::kMaxVoices; ++i) {
            s.play();
            render(Mixer::kFadeFrames + 1);
            engine.frame(0);
        }
        EXPECT_TRUE(s.isPlaying());
        s.stop();
        render(Mixer::kFadeFrames);
        engine.frame(0);
    }
}

TEST_F(Fades, AStoppedVoiceKeepsItsSlotUntilItHasFadedOut) {
    // A new sound on the slot would cut the fade short with a jump.
    std::vector<AudioSource*> all;
    for (int i = 0; i < Mixer::kMaxVoices; ++i) {
        all.push_back(&source("eighth"));
        all.back()->play();
    }
    render(1);
    for (AudioSource* s : all) s->stop();
    AudioSource& last = source("eighth");
    last.play();
    EXPECT_FALSE(last.isPlaying()) << "every slot is still fading";
    render(Mixer::kFadeFrames + 1);
    last.play();
    EXPECT_TRUE(last.isPlaying());
}

using Placement = AudioFixture;

TEST_F(Placement, WorldSourcesArePannedAndFallOffFromTheListener) {
    // The listener at the origin facing +z, so +x is its right.
    GameObject& ears = engine.world().create("camera");
    ears.addComponent<AudioListener>();
    struct Case {
        Vec3 at;
        float left, right;  // of a 0.25 source
    };
    const Case cases[] = {
        {{-4, 0, 0}, 0.25f, 0},          // left, within the near range
        {{4, 0, 0}, 0, 0.25f},           // right
        {{0, 0, 4}, 0.25f, 0.25f},       // straight ahead: centred
        {{0, 0, -40}, 0.01667f, 0.01667f},  // behind, far: 5/40 of the level, eased by the far range (40/75)
        {{-200, 0, 0}, 0, 0},            // past the far range: silent
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "source at " << c.at.x << "," << c.at.z);
        AudioSource& s = source("quarter");
        s.setLoop(true);
        s.setSpatial(true);
        s.setDistances(5, 80);
        s.gameObject().setPosition(c.at);
        engine.frame(0);  // the listener and the source take their places
        s.play();
        const std::vector<float> out = renderStereo(Mixer::kFadeFrames + Mixer::kRampFrames);
        EXPECT_NEAR(out[out.size() - 2], c.left, 2e-4f);
        EXPECT_NEAR(out.back(), c.right, 2e-4f);
        s.stop();
        renderStereo(Mixer::kFadeFrames);
    }
}

TEST_F(Placement, ASourceMovingAcrossGlidesFromEarToEar) {
    GameObject& ears = engine.world().create("camera");
    ears.addComponent<AudioListener>();
    AudioSource& s = source("quarter");
    s.setLoop(true);
    s.setSpatial(true);
    s.gameObject().setPosition({-4, 0, 0});
    engine.frame(0);
    s.play();
    renderStereo(Mixer::kFadeFrames);
    s.gameObject().setPosition({4, 0, 0});
    engine.frame(0);
    const std::vector<float> out = renderStereo(Mixer::kRampFrames + 8);
    float previousLeft = out[0], largest = 0;
    for (size_t i = 0; i < out.size(); i += 2) {
        largest = std::max(largest, std::fabs(out[i] - previousLeft));
        previousLeft = out[i];
    }
    EXPECT_LE(largest, 0.25f / Mixer::kRampFrames + 1e-5f);
    EXPECT_NEAR(out[out.size() - 2], 0.f, 1e-6f);
    EXPECT_NEAR(out.back(), 0.25f, 1e-6f);
}

using Motion = AudioFixture;

TEST_F(Motion, APartIsHeardWhileItTurnsOrSlidesAndFallsSilentOnceItStands) {
    AudioSource& s = source("quarter");
    GameObject& arm = s.gameObject();
    auto* motion = arm.addComponent<MotionSound>();
    engine.frame(0.02f);
    EXPECT_FALSE(s.isPlaying()) << "standing";
    for (int i = 0; i < 10; ++i) {
        arm.setLocalEulerAngles({float(i), 0, 0});  // 50 degrees a second
        engine.frame(0.02f);
    }
    EXPECT_TRUE(s.isPlaying());
    EXPECT_TRUE(s.loop());
    engine.frame(0.02f);  // one frame without change: not yet standing
    EXPECT_TRUE(s.isPlaying());
    for (int i = 0; i < 6; ++i) engine.frame(0.02f);
    EXPECT_FALSE(s.isPlaying()) << "stood still for longer than " << motion->settleSeconds << " s";

    for (int i = 0; i < 5; ++i) {
        arm.setLocalPosition({0, 0.01f * float(i + 1), 0});  // a chute sliding at 0.5 m/s
        engine.frame(0.02f);
    }
    EXPECT_TRUE(s.isPlaying());
    arm.setActive(false);
    EXPECT_FALSE(s.isPlaying());
}

TEST_F(Motion, ASoundUnderWaySettlesWhenTheGameStandsStill) {
    // A dialog sets the time scale to 0 while the arm is moving: the sound must not loop on over the dialog.
    AudioSource& s = source("quarter");
    GameObject& arm = s.gameObject();
    arm.addComponent<MotionSound>();
    engine.frame(0.02f);
    for (int i = 0; i < 5; ++i) {
        arm.setLocalEulerAngles({float(i), 0, 0});
        engine.frame(0.02f);
    }
    ASSERT_TRUE(s.isPlaying());
    engine.time().timeScale = 0;
    for (int i = 0; i < 6; ++i) engine.frame(0.02f);
    EXPECT_FALSE(s.isPlaying());
    engine.time().timeScale = 1;
    arm.setLocalEulerAngles({10, 0, 0});  // moving again once the game goes on
    engine.frame(0.02f);
    EXPECT_TRUE(s.isPlaying());
}

TEST(MixAheadTest, ASlowMainFrameLeavesNoGapAndARunDryIsCounted) {
    constexpr int kBuffer = 512;
    AudioClip clip{"hum", kRate, std::vector<float>(kRate, 0.5f)};
    Mixer mixer(kRate);
    MixerCommand start;
    start.kind = MixerCommand::Kind::Start;
    start.playId = 1;
    start.clip = &clip;
    start.params.loop = true;
    mixer.send(start);
    MixAhead ahead(4 * kBuffer, kBuffer + kBuffer / 2);
    ahead.topUp(mixer);
    EXPECT_EQ(ahead.buffered(), ahead.lead());

    // A 200 ms frame on the main thread sends nothing; the device pulls every buffer and the mixing thread
    // keeps its own pace, a few turns a buffer.
    std::vector<float> out(2 * kBuffer);
    float quietest = 1;
    for (int pulled = 0; pulled < kRate / 5; pulled += kBuffer) {
        ahead.pull(out.data(), kBuffer);
        // past the loop's fade-in at the very start
        for (size_t i = pulled == 0 ? 2 * Mixer::kFadeFrames : 0; i < out.size(); ++i)
            quietest = std::min(quietest, out[i]);
        for (int turn = 0; turn < 4; ++turn) ahead.topUp(mixer);
        std::fill(out.begin(), out.end(), 0.f);
    }
    EXPECT_FLOAT_EQ(quietest, 0.5f) << "no gap";
    EXPECT_EQ(ahead.underruns().count, 0u);

    // The mixing thread misses its turns for longer than the lead: the device plays silence and says so.
    ahead.pull(out.data(), kBuffer);
    ahead.pull(out.data(), kBuffer);
    ahead.pull(out.data(), kBuffer);
    EXPECT_EQ(out.back(), 0.f);
    EXPECT_EQ(ahead.underruns().count, 2u);
    EXPECT_EQ(ahead.underruns().frames, uint64_t(3 * kBuffer - ahead.lead()));
    ahead.topUp(mixer);
    ahead.pull(out.data(), kBuffer);
    EXPECT_FLOAT_EQ(out.back(), 0.5f) << "and plays on once it is back";
}

}  // namespace
}  // namespace rw::test

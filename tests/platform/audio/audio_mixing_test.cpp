// The mixer's maths, read off rendered buffers: sums, listener volume and pause, groups in dB, clipping.
#include <cmath>
#include <limits>

#include "audio_fixture.hpp"
#include "platform/audio/mixer.hpp"

namespace rw::test {
namespace {

using Mixing = AudioFixture;

TEST_F(Mixing, TwoSourcesAreSummedSampleBySample) {
    source("quarter").play();
    source("eighth").play();
    // 0.25 + 0.125, from the first sample on: a one-shot has no fade-in, and the sum is low enough
    // to stay exact.
    for (float s : render(256)) ASSERT_FLOAT_EQ(s, 0.375f);
}

TEST_F(Mixing, SourceVolumeScalesItsOwnVoiceOnly) {
    AudioSource& a = source("quarter");
    a.setVolume(0.5f);
    a.play();
    source("eighth").play();
    // 0.25 * 0.5 + 0.125; had the volume reached both voices, the sum would be 0.1875.
    for (float s : render(64)) ASSERT_FLOAT_EQ(s, 0.25f);
}

TEST_F(Mixing, ListenerVolumeSparesSourcesThatIgnoreIt) {
    struct Case {
        float listener;
        bool ignore;
        float expected;
    };
    const Case cases[] = {{1, false, 0.25f}, {0.5f, false, 0.125f}, {0.5f, true, 0.25f}, {0, false, 0}, {0, true, 0.25f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "listener " << c.listener << " ignore " << c.ignore);
        // Set before the voice starts, so its gain applies from the first sample; on a sounding
        // voice it would glide and the early samples would miss the expected value.
        audio->setListenerVolume(c.listener);
        AudioSource& s = source("quarter");
        s.setIgnoreListenerVolume(c.ignore);
        s.play();
        for (float v : render(64)) ASSERT_FLOAT_EQ(v, c.expected);
        s.stop();
        // A stopped voice still sounds while it fades, and its tail would add to the next case's
        // sum.
        render(Mixer::kFadeFrames);
    }
}

TEST_F(Mixing, VolumeChangeWhilePlayingGlidesThenSettles) {
    AudioSource& s = source("quarter");
    s.play();
    // The voice has to be sounding already, or the new volume would apply at once with no glide to
    // measure.
    render(16);
    audio->setListenerVolume(0);
    const std::vector<float> out = render(Mixer::kRampFrames + 32);
    // The step of a straight line from 0.25 to 0 over the ramp, with a little room for rounding.
    const float largestStep = 0.25f / Mixer::kRampFrames + 1e-6f;
    float previous = 0.25f;
    for (float v : out) {
        ASSERT_LE(std::fabs(v - previous), largestStep) << "a jump would click";
        previous = v;
    }
    EXPECT_FLOAT_EQ(out.back(), 0.f);
}

TEST_F(Mixing, ListenerPauseHoldsSourcesExceptThoseThatIgnoreIt) {
    // Longer than the fixture's ramp, so the voice is still inside the clip after 100 frames and
    // two fades. Each sample is 1/4000 above the last, which makes the output tell the position.
    audio->clips().add(rampClip("long ramp", 4000));
    AudioSource& held = source("long ramp");
    AudioSource& click = source("eighth");
    click.setIgnoreListenerPause(true);
    held.play();
    click.play();
    const std::vector<float> before = render(100);
    // Frame 99 of the ramp is 0.02475, and the click adds 0.125.
    EXPECT_FLOAT_EQ(before[99], 99.f / 4000 + 0.125f);

    audio->setListenerPaused(true);
    render(Mixer::kFadeFrames);  // the held source fades out as it goes on
    for (float v : render(300)) ASSERT_FLOAT_EQ(v, 0.125f) << "only the click may sound while paused";
    EXPECT_TRUE(held.isPlaying()) << "a listener pause is not the source's own pause";

    audio->setListenerPaused(false);
    const std::vector<float> after = render(Mixer::kFadeFrames);
    // The position moves on during the fade-out and then stands; the 300 frames rendered while
    // paused do not count.
    const int heldAt = 100 + Mixer::kFadeFrames;  // where its fade-out left it
    EXPECT_NEAR(after.back(), float(heldAt + Mixer::kFadeFrames - 1) / 4000 + 0.125f, 1e-5f)
        << "the held source fades back in where it was";
}

TEST_F(Mixing, ExposedParametersSetGroupGainInDecibels) {
    struct Case {
        float decibels;
        float storedDecibels;
        float gain;
    };
    // Gain is 10^(dB / 20), so -20 gives 0.1. Values are stored clamped to -80..20: 60 becomes 20,
    // a gain of 10. The floor counts as silence, not as the 0.0001 the formula would give.
    const Case cases[] = {
        {0, 0, 1}, {-6.0206f, -6.0206f, 0.5f}, {-20, -20, 0.1f}, {6.0206f, 6.0206f, 2},
        {-80, -80, 0}, {-200, -80, 0}, {60, 20, 10},
    };
    AudioSource& music = source("eighth", "Music");
    AudioSource& effect = source("eighth", "BG_Sound");
    // Halves the music to 0.0625, so that even a gain of 10 gives 0.625 + 0.125 = 0.75, which the
    // limiting of loud sums leaves exact.
    music.setVolume(0.5f);
    music.play();
    effect.play();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.decibels << " dB");
        ASSERT_TRUE(audio->mixer().setFloat("Music", c.decibels));
        // A value no parameter can hold, so a getFloat that returned true without writing would be
        // noticed.
        float read = 1234;
        ASSERT_TRUE(audio->mixer().getFloat("Music", read));
        EXPECT_FLOAT_EQ(read, c.storedDecibels);
        // Both voices play on through all the cases, so each change glides from the previous gain
        // and only the last sample is settled.
        const std::vector<float> out = render(Mixer::kRampFrames + 8);
        EXPECT_NEAR(out.back(), 0.0625f * c.gain + 0.125f, 1e-5f) << "the effects group is untouched";
    }
}

TEST_F(Mixing, BadParameterNamesAndValuesAreRefusedAndChangeNothing) {
    // A value other than the default, so a refused call that reset the group would show as well.
    ASSERT_TRUE(audio->mixer().setFloat("BG_Sound", -6.0206f));
    EXPECT_FALSE(audio->mixer().setFloat("BG_Sound", std::numeric_limits<float>::quiet_NaN()));
    EXPECT_FALSE(audio->mixer().setFloat("BG_Sound", std::numeric_limits<float>::infinity()));
    EXPECT_FALSE(audio->mixer().setFloat("Effects", 0));
    float read = 0;
    EXPECT_FALSE(audio->mixer().getFloat("Effects", read));
    ASSERT_TRUE(audio->mixer().getFloat("BG_Sound", read));
    EXPECT_FLOAT_EQ(read, -6.0206f);
    source("quarter", "BG_Sound").play();
    // Reading the parameter back is not enough: the gain in the mix must still be a half, 0.25 *
    // 0.5.
    for (float v : render(32)) ASSERT_NEAR(v, 0.125f, 1e-6f);
}

TEST_F(Mixing, MasterGroupScalesEveryGroup) {
    // The fixture adds only BG_Sound and Music; Master is there without being added.
    ASSERT_TRUE(audio->mixer().setFloat("Master", -6.0206f));
    source("quarter", "Music").play();
    source("quarter", "BG_Sound").play();
    // (0.25 + 0.25) * 0.5, the same half reaching both groups.
    for (float v : render(32)) ASSERT_NEAR(v, 0.25f, 1e-6f);
}

TEST_F(Mixing, LoudSumsBendInsideFullScale) {
    // Sums of n quarter-level sources: exact up to the knee, then rising ever more gently, never past 1.
    struct Case {
        int sources;
        float low, high;
    };
    // The raw sums are 0.75, 1, 2 and 10. Keep the counts rising: the check against the previous
    // case relies on that order.
    const Case cases[] = {{3, 0.75f, 0.75f}, {4, 0.95f, 0.97f}, {8, 0.999f, 1.f}, {40, 0.999f, 1.f}};
    float previous = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sources);
        std::vector<AudioSource*> playing;
        for (int i = 0; i < c.sources; ++i) {
            playing.push_back(&source("quarter"));
            playing.back()->play();
        }
        // One frame is enough, since one-shots start at full level.
        const float v = render(1)[0];
        EXPECT_GE(v, c.low);
        EXPECT_LE(v, c.high);
        EXPECT_GE(v, previous) << "louder input never comes out quieter";
        previous = v;
        for (AudioSource* s : playing) s->stop();
        // Lets the stopped voices fade out, or they would add to the next sum.
        render(Mixer::kFadeFrames);
    }
    audio->clips().add(constantClip("negative", -0.75f, kRate));
    // A raw sum of -6: the negative side must be held inside -1 in the same way.
    for (int i = 0; i < 8; ++i) source("negative").play();
    const float v = render(1)[0];
    EXPECT_LE(v, -0.999f);
    EXPECT_GE(v, -1.f);
}

TEST_F(Mixing, MuteSilencesWithoutTouchingSettings) {
    source("quarter").play();
    audio->setMuted(true);
    render(Mixer::kRampFrames);  // glides down, as every gain change does
    for (float v : render(32)) ASSERT_EQ(v, 0.f);
    // Mute is kept apart from the listener volume, so unmuting brings the old level back without
    // setting it again.
    EXPECT_FLOAT_EQ(audio->listenerVolume(), 1.f);
    audio->setMuted(false);
    render(Mixer::kRampFrames);
    for (float v : render(32)) ASSERT_FLOAT_EQ(v, 0.25f);
}

TEST_F(Mixing, PitchSetsPlaybackSpeedWithInterpolation) {
    struct Case {
        float pitch;
        float at10;  // value of the ramp clip heard at output frame 10
    };
    // Output frame 10 reads the clip at 10 * pitch. At 0.25 that is 2.5, half-way between samples
    // 2 and 3, hence 0.0025.
    const Case cases[] = {{1, 10.f / 1000}, {2, 20.f / 1000}, {0.5f, 5.f / 1000}, {0.25f, 2.5f / 1000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "pitch " << c.pitch);
        AudioSource& s = source("ramp");
        s.setPitch(c.pitch);
        s.play();
        EXPECT_NEAR(render(11)[10], c.at10, 1e-6f);
        s.stop();
        render(Mixer::kFadeFrames);
    }
}

TEST_F(Mixing, OutOfRangeSourceSettingsAreClamped) {
    AudioSource& s = source("quarter");
    s.setVolume(7);
    // NaN has no nearest bound to clamp to, so the pitch becomes 1; the volumes 7 and -3 go to the
    // ends of 0..1.
    s.setPitch(std::numeric_limits<float>::quiet_NaN());
    EXPECT_FLOAT_EQ(s.volume(), 1.f);
    EXPECT_FLOAT_EQ(s.pitch(), 1.f);
    s.setVolume(-3);
    EXPECT_FLOAT_EQ(s.volume(), 0.f);
}

TEST_F(Mixing, PitchChangedWhilePlayingBendsWithoutRestarting) {
    // An engine hum follows the vehicle's speed this way, every frame.
    AudioSource& hum = source("ramp");
    hum.setLoop(true);
    hum.play();
    render(Mixer::kFadeFrames);  // a loop fades in
    hum.setPitch(2);
    const std::vector<float> out = render(2);
    // The first frame plays the position already reached, and the new pitch sets the step after
    // it: two samples on instead of one. A restart would read near 0 here.
    EXPECT_NEAR(out[0], float(Mixer::kFadeFrames) / 1000, 1e-6f);
    EXPECT_NEAR(out[1], float(Mixer::kFadeFrames + 2) / 1000, 1e-6f);
}

TEST(MixerDirect, ClipsAtAnotherRateAreResampled) {
    Mixer mixer(48000);
    AudioClip clip{"slow", 24000, std::vector<float>(100)};
    for (int i = 0; i < 100; ++i) clip.samples[size_t(i)] = float(i) / 100;
    MixerCommand start;
    start.kind = MixerCommand::Kind::Start;
    start.clip = &clip;
    start.playId = 1;
    ASSERT_TRUE(mixer.send(start));
    // Room for 21 stereo frames, interleaved, so the left sample of frame n is at 2 * n.
    float out[2 * 21];
    mixer.render(out, 21);
    // Frame 20 falls on clip sample 10, which holds 0.10. Frame 3 falls on 1.5, between 0.01 and
    // 0.02, so it also needs the interpolation.
    EXPECT_NEAR(out[2 * 20], 0.10f, 1e-6f) << "a 24 kHz clip advances half a sample per 48 kHz frame";
    EXPECT_NEAR(out[2 * 3], 0.015f, 1e-6f);
}

}  // namespace
}  // namespace rw::test

// Audio sources as components: play, pause, stop, loops, one-shots ending, enable and disable, and the
// clock they follow.

#include <cstdlib>

#include <SDL.h>

#include "audio_fixture.hpp"
#include "platform/audio/alsa_library.hpp"
#include "support/log_capture.hpp"

namespace rw::test {
namespace {

using Sources = AudioFixture;

TEST_F(Sources, OneShotEndsAndFreesItsVoice) {
    AudioSource& s = source("ramp");  // 1000 frames
    s.play();
    EXPECT_TRUE(s.isPlaying());
    EXPECT_EQ(audio->voicesInUse(), 1);
    render(999);
    EXPECT_TRUE(s.isPlaying());
    // Frame 0 of this block is the clip's last sample and the rest lie past its end, so out[5]
    // must be exactly silent. The voice is given back without a call to stop.
    const std::vector<float> out = render(10);
    EXPECT_FALSE(s.isPlaying());
    EXPECT_EQ(audio->voicesInUse(), 0);
    EXPECT_EQ(out[5], 0.f);
}

TEST_F(Sources, LoopWrapsToTheStart) {
    AudioSource& s = source("ramp");
    s.setLoop(true);
    s.play();
    const std::vector<float> out = render(2010);
    EXPECT_FLOAT_EQ(out[1000], 0.f);
    // Frame 2005 is on the third lap: 2005 - 2 * 1000 = 5, and sample n of the ramp is n / 1000.
    EXPECT_FLOAT_EQ(out[2005], 5.f / 1000);
    EXPECT_TRUE(s.isPlaying());
}

TEST_F(Sources, PlayRestartsButContinuesAfterPause) {
    audio->clips().add(rampClip("long ramp", 4000));
    AudioSource& s = source("long ramp");
    s.play();
    render(100);
    s.play();  // quick repeated clicks each start afresh, the one under way fading out meanwhile
    // The last frame of the block is sample kFadeFrames - 1 of the new play. The old play, which
    // had reached frame 100, must have faded to nothing by then or it would add to the value.
    EXPECT_NEAR(render(Mixer::kFadeFrames).back(), float(Mixer::kFadeFrames - 1) / 4000, 1e-6f);
    s.pause();
    EXPECT_TRUE(s.isPaused());
    render(Mixer::kFadeFrames);  // fading out as it goes on
    for (float v : render(20)) ASSERT_EQ(v, 0.f);
    s.play();
    // The position moves on through the pause's fade: kFadeFrames since the restart and
    // kFadeFrames more while fading. The 20 silent frames after it do not count.
    const int heldAt = 2 * Mixer::kFadeFrames;
    EXPECT_NEAR(render(Mixer::kFadeFrames).back(), float(heldAt + Mixer::kFadeFrames - 1) / 4000, 1e-6f)
        << "it fades back in where it was held";
    // No frame is rendered between the two calls, so the sound goes on at the very next sample, 3
    // * kFadeFrames.
    s.pause();
    s.unPause();
    EXPECT_NEAR(render(1)[0], float(heldAt + Mixer::kFadeFrames) / 4000, 1e-6f);
    // The source and the voice count change at once, while the mixer still has a fade to render
    // before its output is zero.
    s.stop();
    EXPECT_FALSE(s.isPlaying());
    EXPECT_EQ(audio->voicesInUse(), 0);
    render(Mixer::kFadeFrames);
    EXPECT_EQ(render(1)[0], 0.f);
}

TEST_F(Sources, DisablingStopsAndEnablingPlaysOnAwake) {
    AudioSource& s = source("quarter");
    s.setLoop(true);
    s.setPlayOnAwake(true);
    // The source is already active here, so its object has to go off and on again for
    // play-on-awake to take effect.
    GameObject& o = s.gameObject();
    o.setActive(false);
    o.setActive(true);
    EXPECT_TRUE(s.isPlaying()) << "activating the object starts a play-on-awake source";
    EXPECT_FLOAT_EQ(render(Mixer::kFadeFrames).back(), 0.25f);
    o.setActive(false);
    EXPECT_FALSE(s.isPlaying());
    render(Mixer::kFadeFrames);
    EXPECT_EQ(render(1)[0], 0.f);
    s.play();
    EXPECT_FALSE(s.isPlaying()) << "an inactive source cannot play";
}

TEST_F(Sources, DestroyedSourceFadesOutAtFrameEnd) {
    AudioSource& s = source("quarter");
    s.play();
    // The object goes at the end of the next frame, so s must not be touched after engine.frame.
    engine.world().destroy(s.gameObject());
    engine.frame(0);
    render(Mixer::kFadeFrames);
    EXPECT_EQ(render(1)[0], 0.f);
    EXPECT_EQ(audio->voicesInUse(), 0);
}

TEST_F(Sources, FrameLoopAdvancesSoundInRealTimeEvenWithTimeScaleZero) {
    // The null device follows real time, so a paused game (time scale 0) does not freeze sounds that
    // ignore the listener pause, nor any other.
    audio->clips().add(constantClip("tenth", 0.5f, kRate / 10));
    engine.time().timeScale = 0;
    AudioSource& s = source("tenth");
    s.play();
    for (int i = 0; i < 5; ++i) engine.frame(0.016f);
    // Five frames make 0.080 s, still inside the clip.
    EXPECT_TRUE(s.isPlaying());
    for (int i = 0; i < 2; ++i) engine.frame(0.016f);
    EXPECT_FALSE(s.isPlaying()) << "0.112 s of real time have passed a 0.1 s clip";
}

TEST_F(Sources, UnknownClipOrGroupIsLoggedNotFatal) {
    AudioSource& missing = source("no such clip");
    missing.play();
    EXPECT_FALSE(missing.isPlaying());
    AudioSource& stray = source("quarter", "Ambience");
    stray.play();
    EXPECT_TRUE(stray.isPlaying());
    // With Music turned down to -80, the full 0.25 below shows that the stray source is not routed
    // through that group.
    ASSERT_TRUE(audio->mixer().setFloat("Music", -80));
    EXPECT_FLOAT_EQ(render(1)[0], 0.25f) << "an unknown group plays through the master";
}

TEST_F(Sources, RunningOutOfVoicesRefusesTheExtraSound) {
    // Each call to source has to give another source, since playing the same one again would
    // restart it and not fill the voices.
    for (int i = 0; i < Mixer::kMaxVoices; ++i) source("eighth").play();
    AudioSource& extra = source("eighth");
    extra.play();
    EXPECT_FALSE(extra.isPlaying());
    EXPECT_EQ(audio->voicesInUse(), Mixer::kMaxVoices);
}

TEST_F(Sources, FieldsAndMethodsAreReachableByName) {
    const TypeInfo& t = AudioSource::staticType();
    for (const char* f : {"clip", "loop", "volume", "pitch", "group", "ignoreListenerVolume", "ignoreListenerPause",
                          "playOnAwake"})
        EXPECT_NE(t.field(f), nullptr) << f;
    AudioSource& s = source("quarter");
    ASSERT_TRUE(s.call("play"));
    EXPECT_TRUE(s.isPlaying());
    ASSERT_TRUE(s.call("stop"));
    EXPECT_FALSE(s.isPlaying());
}

TEST(SourcesWithoutAudio, PlayIsHarmlessWhenTheEngineHasNoAudio) {
    Engine engine;
    auto* s = engine.world().create("lonely").addComponent<AudioSource>();
    s->setClip("quarter");
    s->play();
    EXPECT_FALSE(s->isPlaying());
}

TEST(AudioDeviceChoice, DriverThatPlaysNothingFallsBackToSilenceWithOneInfoLine) {
    // A driver that accepts a device and throws the sound away: as good as no sound card.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // The capture has to exist before the AudioSystem, which logs its line while it lives in the
    // inner block.
    LogCapture log;
    {
        AudioSystem audio;
        EXPECT_FALSE(audio.audible());
        // Four frames of two channels.
        float out[8];
        EXPECT_TRUE(audio.render(out, 4)) << "the mixer still runs on the null device";
    }
    const std::vector<std::string> lines = log.lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("plays silently"), std::string::npos) << lines[0];
    EXPECT_EQ(lines[0].rfind("info: ", 0), 0u) << lines[0];
}

TEST(AudioDeviceChoice, AnAlsaOutputThatCannotOpenIsLeftOutOfTheDriversTried) {
    if (alsaDefaultOutputOpens()) GTEST_SKIP() << "this machine's ALSA output opens";
    // A player's own choice of drivers stands.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    { AudioSystem audio; }
    EXPECT_STREQ(SDL_GetHint(SDL_HINT_AUDIODRIVER), "dummy");
    // SDL_GetHint also looks at the environment, so the variable must go before the hint can show
    // the drivers chosen by AudioSystem.
    unsetenv("SDL_AUDIODRIVER");
    LogCapture log;
    {
        AudioSystem audio;
        EXPECT_FALSE(audio.audible());
    }
    const char* tried = SDL_GetHint(SDL_HINT_AUDIODRIVER);
    ASSERT_NE(tried, nullptr);
    // Commas are put around both the list and the name so that only a whole entry matches.
    for (const char* left : {"alsa", "sndio", "dummy", "disk"})  // ALSA and what SDL would never reach after it
        EXPECT_EQ(("," + std::string(tried) + ",").find("," + std::string(left) + ","), std::string::npos) << tried;
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find("plays silently"), std::string::npos) << log.lines()[0];
}

}  // namespace
}  // namespace rw::test

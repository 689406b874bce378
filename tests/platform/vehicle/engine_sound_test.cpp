// The engine's voice heard from the vehicle controller: its pitch follows the revs, so it climbs with speed
// and falls back at each upshift; its level follows the throttle; it goes with the engine.
#include <gtest/gtest.h>

#include <memory>

#include "platform/audio/audio_source.hpp"
#include "platform/audio/audio_system.hpp"
#include "platform/vehicle/engine_sound.hpp"
#include "truck_fixture.hpp"

using namespace rw;
using namespace rw::test;

namespace {

constexpr int kSecond = 33;  // physics steps of 0.03 s

struct EngineSoundFixture : TruckFixture {
    AudioSystem& audio;
    AudioSource* source = nullptr;
    EngineSound* sound = nullptr;

    EngineSoundFixture()
        : audio(engine.addSystem(std::make_unique<AudioSystem>(AudioSettings{.useDevice = false}))) {
        audio.clips().add(AudioClip{"hum", 48000, std::vector<float>(48000, 0.25f)});
        ground();
        makeTruck({0, 0, 0});
        source = truck->addComponent<AudioSource>();
        source->setClip("hum");
        sound = truck->addComponent<EngineSound>();
    }
};

TEST(EngineSoundTest, PitchFollowsTheRevsThroughTheGears) {
    EngineSoundFixture f;
    f.steps(kSecond);
    ASSERT_TRUE(f.source->isPlaying()) << "a running engine is heard at idle";
    EXPECT_NEAR(f.source->pitch(), f.sound->idlePitch, 0.02f);
    const float idleVolume = f.source->volume();

    f.vc->setCommand({1, 0, 0, 0});
    int shifts = 0, gear = f.vc->gear();
    float previousPitch = f.source->pitch(), highestInFirst = 0;
    for (int t = 0; t < 8 * kSecond; ++t) {
        f.steps(1);
        const float pitch = f.source->pitch();
        // What is heard tracks the vehicle's revs, eased a little.
        EXPECT_NEAR(pitch, f.sound->idlePitch + (f.sound->topPitch - f.sound->idlePitch) * f.sound->heardRevs(), 1e-4f);
        if (f.vc->gear() == 1) highestInFirst = std::max(highestInFirst, pitch);
        if (f.vc->gear() > gear) {
            ++shifts;
            gear = f.vc->gear();
            f.steps(6);  // 0.18 s later the revs have dropped to the new gear's
            EXPECT_LT(f.source->pitch(), previousPitch - 0.15f) << "upshift into gear " << gear;
        }
        previousPitch = f.source->pitch();
    }
    EXPECT_GE(shifts, 2);
    EXPECT_GT(highestInFirst, f.sound->idlePitch + 0.7f * (f.sound->topPitch - f.sound->idlePitch))
        << "first gear revs out before the shift";
    EXPECT_GT(f.source->volume(), idleVolume * 1.5f) << "louder under throttle";

    f.vc->setCommand({0, 0, 0, 0});
    f.steps(kSecond / 2);
    EXPECT_LT(f.source->volume(), f.sound->volume * 0.9f) << "quieter off the throttle";

    f.vc->stopEngine();
    f.steps(1);
    EXPECT_FALSE(f.source->isPlaying()) << "the sound goes with the engine";
    f.vc->startEngine();
    f.steps(1);
    EXPECT_TRUE(f.source->isPlaying());
}

TEST(EngineSoundTest, WithoutAControllerItSoundsWhileTheObjectMoves) {
    // A truck slid along a lane by a tween: its revs are its own speed over topSpeedKmh.
    Engine engine;
    auto& audio = engine.addSystem(std::make_unique<AudioSystem>(AudioSettings{.useDevice = false}));
    audio.clips().add(AudioClip{"hum", 48000, std::vector<float>(48000, 0.25f)});
    GameObject& truck = engine.world().create("Cement truck");
    auto* source = truck.addComponent<AudioSource>();
    source->setClip("hum");
    auto* sound = truck.addComponent<EngineSound>();
    sound->topSpeedKmh = 36;
    engine.frame(0.1f);
    engine.frame(0.1f);
    EXPECT_FALSE(source->isPlaying()) << "standing: silent";
    for (int i = 0; i < 20; ++i) {
        truck.setPosition(truck.position() + Vec3(0, 0, 0.5f));  // 5 m/s = 18 km/h
        engine.frame(0.1f);
    }
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(sound->heardRevs(), 0.5f, 0.02f);
    engine.frame(0.1f);
    EXPECT_FALSE(source->isPlaying()) << "stopped: silent";
}

}  // namespace

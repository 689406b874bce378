// The drill's source is heard from the drill bit of the truck in play, so it pans with the camera like the
// machines' own sounds; with no bit in the scene it plays centred, as it did before it was placed.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/audio/sound_anchor.hpp"
#include "platform/audio/audio_listener.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/audio/audio_system.hpp"
#include "platform/audio/mixer.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/world.hpp"

namespace {

constexpr int kRate = 48000;

struct Ears {
    float left, right;
};

TEST(SoundAnchor, TheSourceIsHeardFromItsAnchorAndCentredWithoutOne) {
    rw::Engine engine;
    auto& audio =
        engine.addSystem(std::make_unique<rw::AudioSystem>(rw::AudioSettings{.useDevice = false, .sampleRate = kRate}));
    audio.clips().add(rw::AudioClip{"hum", kRate, std::vector<float>(kRate, 0.25f)});
    auto render = [&](int frames) {
        std::vector<float> stereo(size_t(2 * frames));
        EXPECT_TRUE(audio.render(stereo.data(), frames));
        return stereo;
    };
    auto settled = [&] {
        const std::vector<float> out = render(rw::Mixer::kFadeFrames + rw::Mixer::kRampFrames);
        return Ears{out[out.size() - 2], out.back()};
    };
    // The listener at the origin facing +z, so +x is its right; the bit on its left, within the near range.
    engine.world().create("camera").addComponent<rw::AudioListener>();
    rw::GameObject& bit = engine.world().create("drill");
    bit.setPosition({-6, 0, 0});
    engine.frame(0);

    // As the sound manager's prefab has it: the anchor listed first, the source playing on enable.
    rw::GameObject& sound = engine.world().create("drillSound");
    sound.setActive(false);
    sound.addComponent<SoundAnchor>()->anchor = "drill";
    auto* source = sound.addComponent<rw::AudioSource>();
    source->setClip("hum");
    source->setLoop(true);
    source->setPlayOnAwake(true);
    source->setDistances(25, 250);
    sound.setActive(true);  // the drilling starts
    const std::vector<float> first = render(rw::Mixer::kFadeFrames);
    for (size_t i = 1; i < first.size(); i += 2) ASSERT_EQ(first[i], 0.f) << "it starts on the left, not centred";
    Ears e = settled();
    EXPECT_NEAR(e.left, 0.25f, 1e-4f);
    EXPECT_NEAR(e.right, 0.f, 1e-4f);

    bit.setPosition({6, 0, 0});  // the camera turned, or the truck moved
    engine.frame(0);
    e = settled();
    EXPECT_NEAR(e.left, 0.f, 1e-4f);
    EXPECT_NEAR(e.right, 0.25f, 1e-4f);

    bit.setActive(false);  // a scene without the truck
    engine.frame(0);
    e = settled();
    EXPECT_NEAR(e.left, 0.25f, 1e-4f);
    EXPECT_NEAR(e.right, 0.25f, 1e-4f);
}

}  // namespace

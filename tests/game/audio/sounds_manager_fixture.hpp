#pragma once
// The sound manager in a small game: a real preference store file, the audio system on the null device,
// a device that counts vibrations, and three scenes ("MainMenu", "LevelSelection", "Gameplay") each holding
// a manager object with its audio sources as children, as the first scene of the game would.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/audio/game_sounds.hpp"
#include "game/audio/sounds_manager.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/audio/audio_system.hpp"
#include "platform/audio/mixer.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/scene_manager.hpp"
#include "platform/device/device.hpp"
#include "platform/store/key_value_store.hpp"

namespace sounds_test {

namespace fs = std::filesystem;

/// A scene whose objects a function makes.
class FunctionScene : public rw::PreparedScene {
public:
    explicit FunctionScene(std::function<void(rw::World&)> build) : m_build(std::move(build)) {}
    rw::Result<bool> advance() override { return true; }
    float progress() const override { return 1; }
    rw::Status instantiate(rw::World& world) override {
        m_build(world);
        return {};
    }

private:
    std::function<void(rw::World&)> m_build;
};

class FunctionSceneReader : public rw::SceneReader {
public:
    std::function<void(rw::World&)> build;
    rw::Result<std::unique_ptr<rw::PreparedScene>> prepare(const rw::SceneEntry&) override {
        return std::make_unique<FunctionScene>(build);
    }
};

/// The manager's source fields with the clip each plays; the music loops.
struct SourceSlot {
    rw::ObjectRef SoundsManager::*field;
    const char* object;
    const char* clip;
    bool loop;
    const char* group;
};
inline const std::vector<SourceSlot>& sourceSlots() {
    static const std::vector<SourceSlot> slots = {
        {&SoundsManager::MainMenuMusic, "MenuMusic", game_sounds::MenuMusic, true, "Music"},
        {&SoundsManager::GamePlayMusic, "PlayMusic", game_sounds::GameplayMusic, true, "Music"},
        {&SoundsManager::ButtonSound, "Click", game_sounds::ButtonClick, false, "BG_Sound"},
        {&SoundsManager::PlayButtonSound, "PlayClick", game_sounds::PlayButton, false, "BG_Sound"},
        {&SoundsManager::N_P_ButtonSound, "NextPrevClick", game_sounds::NextPreviousButton, false, "BG_Sound"},
        {&SoundsManager::LevelComplete_DS, "Complete", game_sounds::LevelComplete, false, "BG_Sound"},
        {&SoundsManager::LevelFail_DS, "Fail", game_sounds::LevelFail, false, "BG_Sound"},
        {&SoundsManager::PickupSound, "Pickup", game_sounds::Pickup, false, "BG_Sound"},
        {&SoundsManager::LevelBtnSound, "LevelClick", game_sounds::LevelButton, false, "BG_Sound"},
        {&SoundsManager::drillSound, "Drill", game_sounds::Drill, true, "BG_Sound"},
    };
    return slots;
}

/// Builds the manager object the way the first scene holds it.
inline void buildManager(rw::World& world) {
    rw::GameObject& root = world.create("SoundsManager");
    auto* manager = root.addComponent<SoundsManager>();
    for (const SourceSlot& slot : sourceSlots()) {
        rw::GameObject& o = world.create(slot.object, &root);
        auto* s = o.addComponent<rw::AudioSource>();
        s->setClip(slot.clip);
        s->setLoop(slot.loop);
        s->setGroup(slot.group);
        manager->*slot.field = o.ref();
    }
    rw::GameObject& panel = world.create("Settings", &root);
    panel.setActive(false);
    manager->Settings = panel.ref();
    manager->MusicSource = manager->MainMenuMusic;
}

/// One run of the game on the store file in `dir`; several runs on one dir are restarts.
class Game {
public:
    explicit Game(const fs::path& dir) : store(dir) {
        audio = &engine.addSystem(std::make_unique<rw::AudioSystem>(rw::AudioSettings{.useDevice = false}));
        registerSoundsManager(engine);
        // These tests read plain sums of the stand-ins; the master's headroom is the mix tests' business.
        audio->mixer().setFloat("Master", 0);
        // Plain stand-ins with a distinct level each, so a rendered sample tells which sources sound and
        // the tests need not synthesise the real music.
        float level = 1.f / 1024;
        for (const SourceSlot& slot : sourceSlots()) {
            audio->clips().add(rw::AudioClip{slot.clip, audio->sampleRate(),
                                             std::vector<float>(size_t(audio->sampleRate()), level)});
            levels[slot.clip] = level;
            level *= 2;
        }
        engine.provide<rw::KeyValueStore>(&store);
        device.setRumble([this] {
            ++vibrations;
            return true;
        });
        engine.provide<rw::Device>(&device);
        reader->build = buildManager;
        engine.scenes().setReader(reader);
        engine.scenes().setBuildList({{0, "MainMenu", ""}, {1, "LevelSelection", ""}, {2, "Gameplay", ""}});
    }

    /// Loads the first scene and runs its first frame.
    void boot(const std::string& scene = "MainMenu") {
        EXPECT_TRUE(engine.scenes().loadNow(*engine.scenes().entry(scene)));
        engine.frame(0.016f);
    }
    /// A scene load as the game asks for it: at the end of a frame, then the new scene's first frame.
    void load(const std::string& scene) {
        ASSERT_TRUE(engine.scenes().loadScene(scene));
        engine.frame(0.016f);
        engine.frame(0.016f);
    }

    SoundsManager& manager() { return *SoundsManager::instance.get(); }
    rw::AudioSource& source(rw::ObjectRef SoundsManager::*field) {
        return *engine.world().get(manager().*field)->getComponent<rw::AudioSource>();
    }
    /// One mixed sample, as a sum of the stand-in levels of the sources heard, once the mixer's fades have
    /// settled: the last of a fade's length of frames.
    float sample() {
        std::vector<float> stereo(2 * rw::Mixer::kFadeFrames);
        audio->render(stereo.data(), rw::Mixer::kFadeFrames);
        return stereo[stereo.size() - 2];
    }

    rw::KeyValueStore store;
    rw::Device device;
    rw::Engine engine;  // after the services it is handed, so it goes first
    rw::AudioSystem* audio = nullptr;
    int vibrations = 0;
    std::map<std::string, float> levels;
    std::shared_ptr<FunctionSceneReader> reader = std::make_shared<FunctionSceneReader>();
};

class SoundsManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/rw_sounds_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
    }
    void TearDown() override {
        game.reset();
        SoundsManager::onSettingsPanelClosed = nullptr;
        fs::remove_all(dir);
    }
    Game& start(const std::string& scene = "MainMenu") {
        game = std::make_unique<Game>(dir);
        game->boot(scene);
        return *game;
    }
    /// Ends this run and starts the game again on the same store file.
    Game& restart(const std::string& scene = "MainMenu") {
        game.reset();
        return start(scene);
    }

    fs::path dir;
    std::unique_ptr<Game> game;
};

}  // namespace sounds_test

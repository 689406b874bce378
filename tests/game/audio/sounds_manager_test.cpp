// The sound manager: cues, music by scene, pause and resume, first-run settings and their persistence.
#include <cmath>

#include "sounds_manager_fixture.hpp"

namespace sounds_test {
namespace {

using M = SoundsManager;

// The fixture makes a new temporary directory for each test, so the store starts empty and the
// first-run path is taken.
TEST_F(SoundsManagerTest, VeryFirstStartStoresDefaultsStartsMusicAndShowsTogglesOn) {
    Game& g = start();
    for (const char* key : {"FirstTime", "Music", "Sound", "Vibration"}) EXPECT_EQ(g.store.getInt(key), 1) << key;
    EXPECT_TRUE(g.source(&M::MainMenuMusic).isPlaying());
    EXPECT_TRUE(g.manager().MusicToggle);
    EXPECT_TRUE(g.manager().SoundToggle);
    EXPECT_TRUE(g.manager().VibrationToggle);
    EXPECT_EQ(g.manager().MusicSource, g.manager().MainMenuMusic);
    // Turning sound off sets the listener volume to 0; the music has to ignore that volume to be
    // heard on its own toggle.
    EXPECT_TRUE(g.source(&M::MainMenuMusic).ignoreListenerVolume());
    EXPECT_FALSE(g.source(&M::ButtonSound).ignoreListenerPause());
    // A new Game reads the store from disk, so a default held in memory alone would read as 0
    // here.
    Game& again = restart();
    EXPECT_EQ(again.store.getInt("Music"), 1) << "the defaults are in the file, not just in memory";
}

TEST_F(SoundsManagerTest, EachEffectCueStartsItsSourceAndNoOther) {
    struct Case {
        SoundsLocation cue;
        // The sources the cue must start; each other effect source has to stay silent.
        std::vector<rw::ObjectRef M::*> started;
    };
    // LevelFail is the row with two sources: of the eight effect slots, "Fail" and "Complete" must
    // play and the other six must not. The last two rows are numbers without an effect, which must
    // start nothing.
    const Case cases[] = {
        {SoundsLocation::pickup, {&M::PickupSound}},
        {SoundsLocation::ButtonSound, {&M::ButtonSound}},
        {SoundsLocation::PlayBtnSoun, {&M::PlayButtonSound}},
        {SoundsLocation::N_P_BtnSoun, {&M::N_P_ButtonSound}},
        {SoundsLocation::LevelBtn, {&M::LevelBtnSound}},
        {SoundsLocation::drill, {&M::drillSound}},
        {SoundsLocation::LevelComplete, {&M::LevelComplete_DS}},
        {SoundsLocation::LevelFail, {&M::LevelFail_DS, &M::LevelComplete_DS}},  // "then as LevelComplete"
        {SoundsLocation(12), {}},
        {SoundsLocation(-1), {}},
    };
    Game& g = start();
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.cue));
        g.manager().Play_Sound(c.cue);
        for (const SourceSlot& slot : sourceSlots()) {
            // The music slots are left out because some cues, such as a level end, pause the music
            // as well, which is tested separately.
            if (slot.field == &M::MainMenuMusic || slot.field == &M::GamePlayMusic) continue;
            bool expected = false;
            for (auto field : c.started) expected = expected || field == slot.field;
            EXPECT_EQ(g.source(slot.field).isPlaying(), expected) << slot.object;
            // Each source is stopped after its check, so a sound from one cue cannot be counted
            // for the next.
            g.source(slot.field).stop();
        }
    }
}

TEST_F(SoundsManagerTest, CuesByNameReachTheSameTable) {
    Game& g = start();
    // The cue travels as a plain int, and call() has to report that it found the handler.
    ASSERT_TRUE(g.manager().call("Play_Sound", int(SoundsLocation::pickup)));
    EXPECT_TRUE(g.source(&M::PickupSound).isPlaying());
}

// The steps build on each other: each cue starts from the music and listener state the previous
// one left, so they cannot be reordered freely.
TEST_F(SoundsManagerTest, PauseResumeAndLevelEndDriveMusicAndListener) {
    Game& g = start();
    rw::AudioSource& music = g.source(&M::MainMenuMusic);
    rw::AudioSource& click = g.source(&M::ButtonSound);

    g.manager().Play_Sound(SoundsLocation::Pause);
    EXPECT_TRUE(music.isPaused());
    EXPECT_TRUE(g.audio->listenerPaused());
    // The click is exempted from the listener pause so that buttons still sound while the game is
    // paused. Resume takes the exemption away again.
    EXPECT_TRUE(click.ignoreListenerPause());

    g.manager().Play_Sound(SoundsLocation::Resume);
    EXPECT_TRUE(music.isPlaying());
    EXPECT_FALSE(g.audio->listenerPaused());
    EXPECT_FALSE(click.ignoreListenerPause());

    g.manager().Play_Sound(SoundsLocation::LevelComplete);
    EXPECT_TRUE(music.isPaused());
    EXPECT_FALSE(g.audio->listenerPaused()) << "a level end pauses only the music";
    // The Pause and Resume cues before this one did not vibrate; the single count comes from the
    // level end.
    EXPECT_EQ(g.vibrations, 1);

    // The menu cue also has to bring back music that a level end left paused.
    g.manager().Play_Sound(SoundsLocation::MainMenu);
    EXPECT_TRUE(music.isPlaying());
}

TEST_F(SoundsManagerTest, RepeatedMusicCueDoesNotJumpBackToTheTop) {
    Game& g = start();
    const float musicLevel = g.levels[game_sounds::MenuMusic];
    // Replace the menu music with a ramp, so a sample tells where the track is.
    std::vector<float> ramp(48000);
    // Each sample differs from its neighbours, so the level heard gives the position: ramp[999]
    // equals musicLevel and ramp[1999] twice that.
    for (size_t i = 0; i < ramp.size(); ++i) ramp[i] = musicLevel * float(i + 1) / 1000;
    g.audio->clips().add(rw::AudioClip{game_sounds::MenuMusic, 48000, ramp});
    rw::AudioSource& music = g.source(&M::MainMenuMusic);
    music.stop();
    music.play();
    g.sample();
    g.manager().Play_Sound(SoundsLocation::MainMenu);
    // Each sample() call renders kFadeFrames frames and returns the last. Two calls without a
    // restart end at index 2 * kFadeFrames - 1, while a track begun again by the cue would be only
    // at kFadeFrames - 1. The index holds as long as one clip sample is played per output frame.
    EXPECT_FLOAT_EQ(g.sample(), ramp[2 * rw::Mixer::kFadeFrames - 1]);
}

TEST_F(SoundsManagerTest, MusicOffNeverStartsTheMusic) {
    Game& g = start();
    // The toggle field is set first, as the settings screen would, and the controller then stores
    // and applies it. The other toggle tests use the same order.
    g.manager().MusicToggle = false;
    g.manager().MusicController();
    EXPECT_EQ(g.store.getInt("Music"), 0);
    rw::AudioSource& menu = g.source(&M::MainMenuMusic);
    EXPECT_FALSE(menu.isPlaying());
    for (SoundsLocation cue : {SoundsLocation::MainMenu, SoundsLocation::GamePlayMusic, SoundsLocation::Resume}) {
        g.manager().Play_Sound(cue);
        EXPECT_FALSE(menu.isPlaying()) << int(cue);
    }
    // Asking for the music directly must respect the toggle just as the cues do.
    g.manager().OnMusicSource(true);
    EXPECT_FALSE(menu.isPlaying());
    // Changing scene selects another track, so both tracks are tried again after a load in case
    // the new choice forgets the toggle.
    g.load("Gameplay");
    g.manager().Play_Sound(SoundsLocation::GamePlayMusic);
    EXPECT_FALSE(g.source(&M::GamePlayMusic).isPlaying());
    g.load("MainMenu");
    g.manager().Play_Sound(SoundsLocation::MainMenu);
    EXPECT_FALSE(g.source(&M::MainMenuMusic).isPlaying());
}

TEST_F(SoundsManagerTest, SoundOffSilencesEffectsButNotMusic) {
    Game& g = start();
    g.manager().SoundToggle = false;
    g.manager().SoundController();
    EXPECT_EQ(g.store.getInt("Sound"), 0);
    g.manager().Play_Sound(SoundsLocation::ButtonSound);
    g.manager().Play_Sound(SoundsLocation::pickup);
    // Only the music's 1/1024 remains. Both effects were started, but with sound off they add
    // nothing to the mix.
    EXPECT_FLOAT_EQ(g.sample(), g.levels[game_sounds::MenuMusic]);
    g.manager().SoundToggle = true;
    g.manager().SoundController();
    // The click is played afresh, while the pick-up is still the one started during silence. Its
    // one-second clip kept running, so the sum is 1 + 4 + 128 = 133 parts of 1024.
    g.manager().Play_Sound(SoundsLocation::ButtonSound);
    // The pick-up has glided back in.
    EXPECT_FLOAT_EQ(g.sample(), g.levels[game_sounds::MenuMusic] + g.levels[game_sounds::ButtonClick] +
                                    g.levels[game_sounds::Pickup]);
}

TEST_F(SoundsManagerTest, MusicFollowsTheSceneAndWaitsForItsCue) {
    Game& g = start();
    g.load("LevelSelection");
    EXPECT_TRUE(g.source(&M::MainMenuMusic).isPlaying()) << "another scene keeps the current track";
    EXPECT_EQ(g.manager().MusicSource, g.manager().MainMenuMusic);

    g.load("Gameplay");
    // Entering the play scene selects the new track and stops the old one, but starting it is left
    // to the GamePlayMusic cue.
    EXPECT_EQ(g.manager().MusicSource, g.manager().GamePlayMusic);
    EXPECT_FALSE(g.source(&M::MainMenuMusic).isPlaying());
    EXPECT_FALSE(g.source(&M::GamePlayMusic).isPlaying()) << "the scene's controller starts it";
    EXPECT_TRUE(g.source(&M::GamePlayMusic).ignoreListenerVolume());
    g.manager().Play_Sound(SoundsLocation::GamePlayMusic);
    EXPECT_TRUE(g.source(&M::GamePlayMusic).isPlaying());

    g.load("MainMenu");
    EXPECT_FALSE(g.source(&M::GamePlayMusic).isPlaying());
    EXPECT_EQ(g.manager().MusicSource, g.manager().MainMenuMusic);
}

// The fixture builds a manager in each scene it loads, so both loads below bring a rival that has
// to remove itself.
TEST_F(SoundsManagerTest, SecondManagerDestroysItselfAndTheFirstPlaysOn) {
    Game& g = start();
    SoundsManager* first = &g.manager();
    // The id is kept beside the pointer because a new object could be given the address of a
    // destroyed one.
    const uint64_t firstId = first->id();
    // Held across two loads on purpose: the reference stays valid only if the first manager's
    // children survive the scene changes.
    rw::AudioSource& music = g.source(&M::MainMenuMusic);
    g.load("LevelSelection");
    g.load("MainMenu");  // the menu scene brings its own manager again
    EXPECT_EQ(SoundsManager::instance.get(), first);
    EXPECT_EQ(g.manager().id(), firstId);
    int managers = 0;
    // Counts over the whole world, since the instance pointer alone would not reveal a leftover
    // second manager.
    g.engine.world().forEachObject([&](const rw::GameObject& o) {
        if (o.getComponent<SoundsManager>()) ++managers;
    });
    EXPECT_EQ(managers, 1);
    EXPECT_TRUE(music.isPlaying());
}

TEST_F(SoundsManagerTest, LevelEndVibratesOnlyWhenVibrationIsOn) {
    Game& g = start();
    g.manager().Play_Sound(SoundsLocation::LevelFail);
    // LevelFail also runs the LevelComplete part, yet the two together vibrate once. It also shows
    // that reading the stored setting at start does not vibrate.
    EXPECT_EQ(g.vibrations, 1);
    g.manager().VibrationToggle = false;
    g.manager().VibrationController();
    g.manager().Play_Sound(SoundsLocation::LevelComplete);
    EXPECT_EQ(g.vibrations, 1);
    g.manager().VibrationToggle = true;
    g.manager().VibrationController();
    EXPECT_EQ(g.vibrations, 2) << "switching vibration on vibrates once as feedback";
    EXPECT_EQ(g.store.getInt("Vibration"), 1);
}

TEST_F(SoundsManagerTest, TogglesPersistAcrossARestart) {
    Game& first = start();
    first.manager().MusicToggle = false;
    first.manager().MusicController();
    first.manager().SoundToggle = false;
    first.manager().SoundController();
    first.manager().VibrationToggle = false;
    first.manager().VibrationController();

    // `first` is gone after this; what follows rests on the file alone.
    Game& g = restart();
    EXPECT_EQ(g.store.getInt("FirstTime"), 1);
    EXPECT_FALSE(g.manager().MusicToggle);
    EXPECT_FALSE(g.manager().SoundToggle);
    EXPECT_FALSE(g.manager().VibrationToggle);
    EXPECT_FALSE(g.source(&M::MainMenuMusic).isPlaying());
    // Sound off is restored as a listener volume of 0, not just as a toggle on the screen.
    EXPECT_FLOAT_EQ(g.audio->listenerVolume(), 0.f);
    g.manager().Play_Sound(SoundsLocation::LevelComplete);
    EXPECT_EQ(g.vibrations, 0);
}

TEST_F(SoundsManagerTest, StoredValuesOtherThanZeroOrOneChangeNothing) {
    struct Case {
        const char* key;
        bool storeAsText;
        // Ignored when storeAsText is set, as the text "on" is written instead.
        int value;
        bool toggleAfter;  // the toggle starts on as the scene placed it
    };
    // 7, -1 and 2 are neither on nor off, so the toggle keeps its earlier state. Absent text reads
    // as 0, which is a valid "off", so that row does change the toggle.
    const Case cases[] = {
        {"Music", false, 7, true}, {"Sound", false, -1, true}, {"Vibration", false, 2, true},
        {"Music", true, 0, false},  // text where an int belongs reads as absent: 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        {
            // The inner scope closes this store before the game opens its own on the same
            // directory.
            rw::KeyValueStore prefs(dir);
            // Marks the first run as done; otherwise the defaults would overwrite the value under
            // test.
            prefs.setInt("FirstTime", 1);
            for (const char* k : {"Music", "Sound", "Vibration"}) prefs.setInt(k, 1);
            if (c.storeAsText)
                prefs.setString(c.key, "on");
            else
                prefs.setInt(c.key, c.value);
        }
        game = std::make_unique<Game>(dir);
        // Loads without running a frame, which start() would do. The toggles can then be set by
        // hand before the first frame reads the stored settings.
        ASSERT_TRUE(game->engine.scenes().loadNow(*game->engine.scenes().entry("MainMenu")));
        SoundsManager& m = game->manager();
        m.MusicToggle = m.SoundToggle = m.VibrationToggle = true;
        game->engine.frame(0.016f);
        const bool shown = std::string(c.key) == "Music" ? m.MusicToggle
                           : std::string(c.key) == "Sound" ? m.SoundToggle
                                                           : m.VibrationToggle;
        EXPECT_EQ(shown, c.toggleAfter);
        // Ends this run before the next case writes to the same directory.
        game.reset();
    }
}

TEST_F(SoundsManagerTest, TextInFirstTimeReadsAsAFirstRun) {
    {
        rw::KeyValueStore prefs(dir);
        prefs.setString("FirstTime", "yes");
        // A stored 0 makes the reset visible: it has to become 1 when the first-run defaults are
        // written.
        prefs.setInt("Music", 0);
    }
    Game& g = start();
    EXPECT_EQ(g.store.getInt("FirstTime"), 1);
    EXPECT_EQ(g.store.getInt("Music"), 1);
}

TEST_F(SoundsManagerTest, WithoutAStoreTheManagerStillRuns) {
    game = std::make_unique<Game>(dir);
    // The Game constructor has already provided its store, so it is withdrawn here, before boot()
    // creates the manager. This is why start() is not used.
    game->engine.provide<rw::KeyValueStore>(nullptr);
    game->boot();
    EXPECT_TRUE(game->source(&M::MainMenuMusic).isPlaying());
    EXPECT_TRUE(game->manager().MusicToggle);
}

}  // namespace
}  // namespace sounds_test

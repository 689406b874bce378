// The settings panel's handlers: opening and closing around a listener pause, and the volume sliders.
#include <cmath>
#include <limits>

#include "platform/audio/audio_mixer.hpp"
#include "platform/input/input_state.hpp"
#include "sounds_manager_fixture.hpp"

namespace sounds_test {
namespace {

using M = SoundsManager;

TEST_F(SoundsManagerTest, OpenPanelPausesAllButClicksAndClosingPlaysOneClick) {
    Game& g = start();
    int closed = 0;
    // The hook is static and outlives the Game. TearDown sets it back to null so that a later test
    // does not call into this test's locals.
    SoundsManager::onSettingsPanelClosed = [&closed] { ++closed; };
    g.manager().SettingsPanel();
    rw::GameObject* panel = g.engine.world().get(g.manager().Settings);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_TRUE(g.audio->listenerPaused());

    g.manager().Play_Sound(SoundsLocation::ButtonSound);
    // The pick-up starts while the listener is paused, so it adds nothing to the sample yet. It is
    // not lost: it is heard once the pause ends.
    g.manager().Play_Sound(SoundsLocation::pickup);
    EXPECT_FLOAT_EQ(g.sample(), g.levels[game_sounds::ButtonClick]) << "only the click sounds under the pause";

    // Stops the click played above, so the isPlaying() check after closing can be met by a new
    // click alone.
    g.source(&M::ButtonSound).stop();
    g.manager().SettingsPanelOk();
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_FALSE(g.audio->listenerPaused());
    EXPECT_FALSE(g.source(&M::ButtonSound).ignoreListenerPause());
    EXPECT_TRUE(g.source(&M::ButtonSound).isPlaying());
    EXPECT_EQ(closed, 1);
    EXPECT_FLOAT_EQ(g.sample(), g.levels[game_sounds::MenuMusic] + g.levels[game_sounds::ButtonClick] +
                                    g.levels[game_sounds::Pickup]);
}

TEST_F(SoundsManagerTest, SlidersSetMixerLevelsAndStoreTheSliderValue) {
    struct Case {
        float level;       // passed to the handler and shown on the slider
        // False for NaN, where the stored value need only be finite.
        bool applied;
        float decibels;    // the mixer parameter afterwards
    };
    // The order matters: the NaN row expects -80 because the row before it left the mixer there,
    // which shows that a rejected value changes nothing.
    const Case cases[] = {
        {-20, true, -20}, {0, true, 0}, {-80, true, -80},
        {15, true, 0},      // above the slider's range: no boost that could clip
        {-200, true, -80},
        {std::numeric_limits<float>::quiet_NaN(), false, -80},
    };
    Game& g = start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        g.manager().SoundsSlider = c.level;
        g.manager().SetSoundsLevel(c.level);
        g.manager().MusicSlider = c.level;
        g.manager().SetMusicLevel(c.level);
        // Mixer parameter and store key differ in name. The store also has a "Music" key, but that
        // one holds the on/off toggle, not the level.
        for (auto [parameter, key] : {std::pair{"BG_Sound", "G_Sound"}, std::pair{"Music", "G_Music"}}) {
            // 1 lies outside the -80 to 0 range the handlers allow, so a value left unwritten
            // cannot pass for a real level.
            float db = 1;
            ASSERT_TRUE(g.audio->mixer().getFloat(parameter, db));
            EXPECT_FLOAT_EQ(db, c.decibels) << parameter;
            // The fallback 99 matches no expected level, so an absent key fails the comparison
            // below.
            const float stored = g.store.getFloat(key, 99);
            EXPECT_TRUE(std::isfinite(stored));
            if (c.applied) {
                EXPECT_FLOAT_EQ(stored, c.decibels) << key;
            }
        }
    }
}

TEST_F(SoundsManagerTest, StoredSliderValuesAreNotAppliedAtTheNextStart) {
    Game& first = start();
    first.manager().SoundsSlider = -30;
    first.manager().SetSoundsLevel(-30);
    // No frame runs between setting the level and this restart, so the value has to reach the file
    // as the first run ends. `first` refers to a destroyed Game from here on.
    Game& g = restart();
    EXPECT_FLOAT_EQ(g.store.getFloat("G_Sound"), -30.f);
    float db = 1;
    ASSERT_TRUE(g.audio->mixer().getFloat("BG_Sound", db));
    // The file holds -30, yet the mixer of the new run is at 0.
    EXPECT_FLOAT_EQ(db, 0.f);
}

TEST_F(SoundsManagerTest, ADraggedSliderIsStoredAFewTimesASecondAndOnceMoreWhenReleased) {
    Game& g = start();
    rw::InputState input;
    g.engine.provide<rw::InputState>(&input);
    g.engine.time().timeScale = 0;  // the panel may pause the game; the writes keep to real time
    // The pointer stays down through the whole loop; this is what makes the manager space out its
    // writes instead of storing on the next frame.
    input.pointerDown(0, {10, 10});
    const int before = g.store.commitCount();
    // two seconds of dragging at 60 frames a second, the value moving on every frame
    for (int frame = 0; frame < 120; ++frame) {
        g.manager().SoundsSlider = -float(frame) / 2;
        g.manager().SetSoundsLevel(g.manager().SoundsSlider);
        EXPECT_FLOAT_EQ(g.store.getFloat("G_Sound"), -float(frame) / 2) << "reads see the value at once";
        g.engine.frame(1.f / 60);
    }
    const int during = g.store.commitCount() - before;
    // Four writes a second over two seconds gives about 8; the bounds leave room for where the
    // first and last fall.
    EXPECT_GE(during, 6);
    EXPECT_LE(during, 9) << "at most about four writes a second while the drag lasts";
    // The last value of the loop, -59.5, is readable but not yet in the file.
    EXPECT_TRUE(g.store.hasPending());

    // an unlock made mid-drag is committed at once, and takes the slider's value with it
    g.manager().SetSoundsLevel(-70);
    g.store.setInt("Level2", 1);
    // One commit carries both the level -70 and the unlock, hence a rise of one and nothing left
    // pending.
    EXPECT_EQ(g.store.commitCount() - before, during + 1);
    EXPECT_FALSE(g.store.hasPending());

    g.manager().SoundsSlider = -75;
    g.manager().SetSoundsLevel(-75);
    input.pointerUp(0, {10, 10});
    g.engine.frame(1.f / 60);
    EXPECT_EQ(g.store.commitCount() - before, during + 2) << "the release writes the last value";
    EXPECT_FALSE(g.store.hasPending());
    // Half a second is longer than the gap between writes during a drag, so a repeated write would
    // show up here.
    for (int frame = 0; frame < 30; ++frame) g.engine.frame(1.f / 60);
    EXPECT_EQ(g.store.commitCount() - before, during + 2) << "nothing new, nothing written";

    Game& again = restart();
    EXPECT_FLOAT_EQ(again.store.getFloat("G_Sound"), -75.f);
    EXPECT_EQ(again.store.getInt("Level2"), 1);
}

TEST_F(SoundsManagerTest, ASliderMovedWithNoPointerDownIsStoredOnTheNextFrame) {
    Game& g = start();
    const int before = g.store.commitCount();
    g.manager().MusicSlider = -12;
    g.manager().SetMusicLevel(-12);  // the keyboard steps a focused slider
    // The handler itself does not commit; the value waits for the frame.
    EXPECT_EQ(g.store.commitCount(), before);
    g.engine.frame(1.f / 60);
    EXPECT_EQ(g.store.commitCount(), before + 1);
    EXPECT_FALSE(g.store.hasPending());
}

}  // namespace
}  // namespace sounds_test

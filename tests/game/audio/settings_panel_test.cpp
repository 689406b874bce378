// The settings panel's handlers: opening and closing around a listener pause, and the volume sliders.
#include <cmath>
#include <limits>

#include "platform/audio/audio_mixer.hpp"
#include "sounds_manager_fixture.hpp"

namespace sounds_test {
namespace {

using M = SoundsManager;

TEST_F(SoundsManagerTest, OpenPanelPausesAllButClicksAndClosingPlaysOneClick) {
    Game& g = start();
    int closed = 0;
    SoundsManager::onSettingsPanelClosed = [&closed] { ++closed; };
    g.manager().SettingsPanel();
    rw::GameObject* panel = g.engine.world().get(g.manager().Settings);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_TRUE(g.audio->listenerPaused());

    g.manager().Play_Sound(SoundsLocation::ButtonSound);
    // This source starts under the pause but is not heard. It is still waiting when the panel
    // closes, which is why its level belongs to the last sum.
    g.manager().Play_Sound(SoundsLocation::pickup);
    EXPECT_FLOAT_EQ(g.sample(), g.levels[game_sounds::ButtonClick]) << "only the click sounds under the pause";

    // Stops the click played above, so that a playing source after closing can only be a new
    // click.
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
        bool applied;
        float decibels;    // the mixer parameter afterwards
    };
    // The rows run in order on one game. The NaN row expects -80 because that is what the row
    // before it left behind, so it must follow a row that ends there.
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
        for (auto [parameter, key] : {std::pair{"BG_Sound", "G_Sound"}, std::pair{"Music", "G_Music"}}) {
            float db = 1;
            ASSERT_TRUE(g.audio->mixer().getFloat(parameter, db));
            EXPECT_FLOAT_EQ(db, c.decibels) << parameter;
            // The fallback 99 matches no row, so a key that was never written shows up. What is
            // stored is the limited value: 15 is stored as 0.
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
    // Destroys the first run, so the reference to it must not be used from here on.
    Game& g = restart();
    EXPECT_FLOAT_EQ(g.store.getFloat("G_Sound"), -30.f);
    float db = 1;
    ASSERT_TRUE(g.audio->mixer().getFloat("BG_Sound", db));
    // The mixer starts at 0 dB although -30 is still in the store.
    EXPECT_FLOAT_EQ(db, 0.f);
}

}  // namespace
}  // namespace sounds_test

// The menu of the UI toolkit (content/scenes/MainMenu.yaml) as a player meets it: the first run's questions,
// later runs, the back key's quit question, Play, the settings panel and the links.
#include <algorithm>
#include <climits>

#include "frontend_fixture.hpp"
#include "game/ads/concent_and_policy.hpp"
#include "game/state/app_constants.hpp"
#include "platform/ui/ui_button.hpp"
#include "platform/ui/ui_rect.hpp"
#include "platform/ui/ui_text.hpp"
#include "platform/ui/ui_toggle.hpp"

namespace fronttest {
namespace {

/// Settings written before, with the music off: the many short runs of the tables need not make the menu music.
void quietSettings(rw::KeyValueStore& store) {
    store.setInt("FirstTime", 1);
    store.setInt("Music", 0);
}

class MenuScene : public ::testing::Test {
protected:
    MenuScene() { g.useContentScenes(); }
    /// Opens the menu and lets its panels finish sliding in.
    void openMenu() {
        g.open(0);
        g.seconds(1.5);
    }
    M_Controller& menu() { return *M_Controller::instance.get(); }
    rw::AudioSystem& audio() { return *g.engine.system<rw::AudioSystem>(); }
    bool musicPlaying() { return g.object("MainMenuMusic").getComponent<rw::AudioSource>()->isPlaying(); }
    /// The state of a returning player who answered everything (the music off unless asked for: making the
    /// menu music takes a while).
    void answeredBefore(bool music = false) {
        g.store.setInt("FirstTime", 1);
        for (const char* key : {"Sound", "Vibration"}) g.store.setInt(key, 1);
        g.store.setInt("Music", music ? 1 : 0);
        g.store.setInt("Privacy", 1);
        g.store.setInt(ConcentAndPolicy::consentKey, 1);
    }

    Game g;
};

TEST_F(MenuScene, FirstRunAsksForConsentAndThePolicyThenShowsTheMenu) {
    openMenu();
    for (const char* key : {"FirstTime", "Music", "Sound", "Vibration"}) EXPECT_EQ(g.store.getInt(key), 1) << key;
    EXPECT_EQ(g.store.getInt(AppConstants::CHECK_LEVEL_2_LOCKED), 1) << "the first-run locks are written here";
    EXPECT_TRUE(musicPlaying());
    EXPECT_TRUE(g.active("ConsentPanel"));
    EXPECT_TRUE(g.active("PolicyPanel"));

    // The consent question lies on top of the policy panel; the policy panel's backdrop on top of the menu.
    g.tap("PlayBtn");
    EXPECT_EQ(g.sceneIndex(), 0);
    g.tap("ConsentAcceptBtn");
    EXPECT_EQ(g.store.getInt(ConcentAndPolicy::consentKey), 1);
    EXPECT_FALSE(g.active("ConsentPanel"));
    EXPECT_TRUE(g.active("PolicyPanel"));

    g.tap("PolicyAcceptBtn");
    EXPECT_EQ(g.store.getInt("Privacy"), 1);
    EXPECT_FALSE(g.active("PolicyPanel"));
    EXPECT_TRUE(g.active("MenuPanel"));
    EXPECT_TRUE(menu().isMainMenu);
}

TEST_F(MenuScene, LaterRunsGoStraightToTheMenuAndKeepTheSettings) {
    answeredBefore();
    g.store.setInt(ConcentAndPolicy::consentKey, 0);  // declined counts as answered
    openMenu();
    EXPECT_FALSE(g.active("ConsentPanel"));
    EXPECT_FALSE(g.active("PolicyPanel"));
    EXPECT_TRUE(g.active("MenuPanel"));
    EXPECT_EQ(g.store.getInt("Music"), 0);
    EXPECT_FALSE(musicPlaying()) << "music off stays off at start";
}

TEST_F(MenuScene, StoredPrivacyValueDecidesThePolicyPanel) {
    struct Case {
        const char* what;
        std::function<void(rw::KeyValueStore&)> store;
        bool shown;
    };
    // The panel is placed hidden in the scene: values other than 0 and 1 leave it so.
    const std::vector<Case> cases = {
        {"absent", [](rw::KeyValueStore&) {}, true},
        {"0", [](rw::KeyValueStore& s) { s.setInt("Privacy", 0); }, true},
        {"1", [](rw::KeyValueStore& s) { s.setInt("Privacy", 1); }, false},
        {"2", [](rw::KeyValueStore& s) { s.setInt("Privacy", 2); }, false},
        {"-7", [](rw::KeyValueStore& s) { s.setInt("Privacy", -7); }, false},
        {"INT_MAX", [](rw::KeyValueStore& s) { s.setInt("Privacy", INT_MAX); }, false},
        {"a text", [](rw::KeyValueStore& s) { s.setString("Privacy", "yes"); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Game fresh;
        fresh.useContentScenes();
        quietSettings(fresh.store);
        c.store(fresh.store);
        fresh.open(0);
        EXPECT_EQ(fresh.active("PolicyPanel"), c.shown);
    }
}

TEST_F(MenuScene, BackKeyAsksBeforeQuittingOnceUntilAnswered) {
    answeredBefore();
    openMenu();
    g.input.setKey("Escape", true);
    g.frames(3);  // held
    EXPECT_TRUE(g.active("ExitPanel"));
    EXPECT_FALSE(menu().isMainMenu);
    g.input.setKey("Escape", false);
    g.seconds(1);
    g.tap("ExitNoBtn");
    EXPECT_FALSE(g.active("ExitPanel"));
    EXPECT_TRUE(menu().isMainMenu);
    g.pressBack();
    EXPECT_TRUE(g.active("ExitPanel")) << "after No the back key asks again";
    g.seconds(1);
    g.tap("ExitYesBtn");
    EXPECT_TRUE(g.device.quitRequested());
}

TEST_F(MenuScene, BackKeyDoesNothingWhileAPanelIsOpen) {
    answeredBefore();
    openMenu();
    struct Case {
        const char* button;
        const char* panel;
    };
    for (const Case c : {Case{"SettingsBtn", "SoundSettings"}, Case{"PrivacyBtn", "PolicyPanel"}}) {
        SCOPED_TRACE(c.button);
        g.tap(c.button);
        ASSERT_TRUE(g.active(c.panel));
        g.pressBack();
        EXPECT_FALSE(g.active("ExitPanel"));
        g.seconds(1);
        g.tap(c.panel == std::string("SoundSettings") ? "SettingsOk" : "PolicyAcceptBtn");
        EXPECT_FALSE(g.active(c.panel));
        EXPECT_TRUE(menu().isMainMenu);
    }
}

TEST_F(MenuScene, PlayGoesToLevelSelectionWithAVehicle) {
    struct Case {
        int picked;
        int plays;
    };
    // No pick (0) or a value no menu writes plays the first vehicle; a real pick stays.
    for (const Case c : {Case{0, 1}, Case{3, 3}, Case{4, 4}, Case{9, 1}, Case{-1, 1}}) {
        SCOPED_TRACE(c.picked);
        Game fresh;
        fresh.useContentScenes();
        quietSettings(fresh.store);
        fresh.store.setInt("Privacy", 1);
        fresh.store.setInt(ConcentAndPolicy::consentKey, 1);
        fresh.open(0);
        fresh.seconds(1);
        GameManager::Instance().bus_Number = c.picked;
        fresh.tap("PlayBtn");
        fresh.frame();
        EXPECT_EQ(fresh.sceneIndex(), 1);
        EXPECT_EQ(GameManager::Instance().bus_Number, c.plays);
    }
}

// The settings panel names each setting once, one row a setting with its controls level with its name, the
// names in one column, and every control (OK too) wholly inside the panel.
TEST_F(MenuScene, SettingsPanelListsEachSettingOnceInAlignedRowsInsideThePanel) {
    answeredBefore(true);
    openMenu();
    g.tap("SettingsBtn");
    g.seconds(1);  // the panel has slid in
    auto rect = [this](const std::string& name) { return g.object(name).getComponent<rw::UiRect>()->screenRect(); };
    std::vector<std::string> texts;
    const rw::GameObject* panel = &g.object("SettingsBox");
    g.engine.world().forEachObject([&](rw::GameObject& o) {
        auto* t = o.getComponent<rw::UiText>();
        for (const rw::GameObject* up = o.parent(); t && up; up = up->parent())
            if (up == panel) texts.push_back(t->text);
    });
    ASSERT_GE(texts.size(), 5u);
    for (const std::string& t : texts) EXPECT_EQ(std::count(texts.begin(), texts.end(), t), 1) << t;

    const rw::Rect2D box = rect("SettingsBox");
    struct Row {
        const char* label;
        std::vector<const char*> controls;
    };
    const Row rows[] = {{"MusicLabel", {"MusicSlider", "MusicToggle"}},
                        {"SoundLabel", {"SoundsSlider", "SoundToggle"}},
                        {"VibrationLabel", {"VibrationToggle"}}};
    for (const Row& row : rows) {
        const rw::Rect2D label = rect(row.label);
        EXPECT_NEAR(label.min.x, rect("MusicLabel").min.x, 1) << row.label;
        for (const char* control : row.controls) {
            const rw::Rect2D c = rect(control);
            EXPECT_NEAR(c.center().y, label.center().y, 1) << control;
            EXPECT_GT(c.min.x, label.max.x) << control << " overlaps its name";
        }
    }
    for (const char* control : {"MusicSlider", "MusicToggle", "SoundsSlider", "SoundToggle", "VibrationToggle",
                                "MusicHandle", "SoundsHandle", "SettingsOk"}) {
        const rw::Rect2D c = rect(control);
        EXPECT_TRUE(box.contains(c.min) && box.contains(c.max)) << control << " reaches outside the panel";
    }
}

TEST_F(MenuScene, SettingsPanelSwitchesAndStoresThroughTheSoundManagerAcrossVisits) {
    answeredBefore(true);
    openMenu();
    // Leave the menu and come back: the panel lives on with the sound manager, the controller is new.
    g.open(1);
    g.open(0);
    g.seconds(1);
    int managers = 0;
    g.engine.world().forEachObject([&](rw::GameObject& o) { managers += o.getComponent<SoundsManager>() != nullptr; });
    ASSERT_EQ(managers, 1);
    g.tap("SettingsBtn");
    EXPECT_TRUE(g.active("SoundSettings"));
    EXPECT_FALSE(menu().isMainMenu);
    EXPECT_TRUE(audio().listenerPaused());
    EXPECT_TRUE(g.object("MusicToggle").getComponent<rw::UiToggle>()->isOn);
    g.seconds(1);

    g.tap("MusicToggle");
    EXPECT_EQ(g.store.getInt("Music"), 0);
    EXPECT_FALSE(musicPlaying());
    g.tap("SoundToggle");
    EXPECT_EQ(g.store.getInt("Sound"), 0);
    EXPECT_FLOAT_EQ(audio().listenerVolume(), 0);
    g.tap("VibrationToggle");
    EXPECT_EQ(g.store.getInt("Vibration"), 0);
    g.tap("SoundsSlider");  // the middle of the slider: half way between -80 and 0 dB
    EXPECT_NEAR(g.store.getFloat("G_Sound"), -40, 2);

    g.tap("SettingsOk");
    EXPECT_FALSE(g.active("SoundSettings"));
    EXPECT_TRUE(menu().isMainMenu) << "the new menu controller is told the panel closed";
    EXPECT_FALSE(audio().listenerPaused());
}

TEST_F(MenuScene, LinksOpenTheShippedAddressesThroughTheDevice) {
    answeredBefore();
    openMenu();
    g.tap("RateBtn");
    EXPECT_EQ(
        g.logged("M_Controller: opening https://store.roadwright.example/store/apps/details?id=org.roadwright.game"),
        1);
    g.tap("PrivacyBtn");
    g.seconds(1);
    g.store.setInt("Privacy", 0);
    g.tap("PolicyReadBtn");
    EXPECT_EQ(g.logged("M_Controller: opening https://roadwright.example/privacy-policy.html"), 1);
    EXPECT_EQ(g.store.getInt("Privacy"), 1) << "visiting the page counts as accepting";
    EXPECT_FALSE(g.active("PolicyPanel"));
    EXPECT_TRUE(g.active("MenuPanel"));
}

}  // namespace
}  // namespace fronttest

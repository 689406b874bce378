// The free-drive menu: its own keys, the lock overlays, picks by the pressed button's name, the load of
// "Track" and the drive there, its links and its quit question.
#include "game/frontend/menu_controller.hpp"

#include "frontend_fixture.hpp"
#include "game/frontend/free_drive.hpp"
#include "platform/ui/ui_button.hpp"
#include "platform/vehicle/chase_camera.hpp"
#include "platform/vehicle/vehicle_controller.hpp"

namespace fronttest {
namespace {

/// Opens the shipped menu with everything answered before, then the free-drive panel.
void openFreeDrive(Game& g, const std::function<void(rw::KeyValueStore&)>& setup = {}) {
    // The store is filled before the scene opens, so the menu starts from these values and not
    // from an empty store.
    g.useContentScenes();
    // A stored Privacy of 1 keeps the policy panel hidden; its backdrop would otherwise lie over
    // the button tapped below.
    for (const char* key : {"FirstTime", "Privacy", "ConsentSet", "Sound"}) g.store.setInt(key, 1);
    g.store.setInt("Music", 0);
    // Runs after the defaults so that a case can overwrite them. The default argument is empty,
    // and calling an empty std::function throws, hence the condition.
    if (setup) setup(g.store);
    g.open("MainMenu");
    g.seconds(0.5);
    g.tap("FreeDriveBtn");
    g.seconds(1.5);
}

std::string lockOf(int level) { return "FreeDrivePanel/FreeDriveBox/Levels/" + std::to_string(level) + "/Lock"; }

TEST(FreeDriveMenu, WritesItsKeysAndLocksTheLevelsAbove) {
    struct Case {
        const char* stored;
        std::function<void(rw::KeyValueStore&)> setup;
        int levelLocked, vehicle;
        int highestOpen;
    };
    // An empty store ends up with 1 in both keys, while stored values come through unchanged. That
    // holds even for vehicle 9, which no menu writes; the Track scene copes with it by itself.
    const std::vector<Case> cases = {
        {"first start", {}, 1, 1, 1},
        {"levelLocked 4", [](rw::KeyValueStore& s) { s.setInt("levelLocked", 4); }, 4, 1, 4},
        {"levelLocked 8, Metrobuss 3",
         [](rw::KeyValueStore& s) {
             s.setInt("levelLocked", 8);
             s.setInt("Metrobuss", 3);
         },
         8, 3, 8},
        {"Metrobuss 9 is kept as stored", [](rw::KeyValueStore& s) { s.setInt("Metrobuss", 9); }, 1, 9, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        Game g;
        openFreeDrive(g, c.setup);
        EXPECT_EQ(g.store.getInt("levelLocked"), c.levelLocked);
        EXPECT_EQ(g.store.getInt("Metrobuss"), c.vehicle);
        EXPECT_TRUE(g.active("FreeDrivePanel"));
        EXPECT_FALSE(g.active("MenuPanel"));
        // Level 1 is left out. With levelLocked 4 the overlays of 2 to 4 must be off and those of
        // 5 to 8 on.
        for (int level = 2; level <= 8; ++level)
            EXPECT_EQ(g.object(lockOf(level)).activeSelf(), level > c.highestOpen) << "level " << level;
    }
}

TEST(FreeDriveMenu, VehiclePickLoadsTheTrackWithThatVehicle) {
    Game g;
    openFreeDrive(g);
    g.tap("FreeDrivePanel/FreeDriveBox/Vehicles/3");
    EXPECT_EQ(g.store.getInt("Metrobuss"), 3);
    // The pick stores the key at once, but the scene changes only during the next frame.
    g.frame();
    ASSERT_EQ(g.sceneName(), "Track");
    for (int n = 1; n <= 4; ++n) EXPECT_EQ(g.active("Vehicle" + std::to_string(n)), n == 3) << n;
    EXPECT_EQ(g.object("RCCMainCamera").getComponent<rw::ChaseCamera>()->targetObject(), &g.object("Vehicle3"));

    // The keys drive it; the back key goes back to the menu.
    const rw::Vec3 from = g.object("Vehicle3").position();
    // Three seconds of held throttle must carry it more than 5 units; the height and the up vector
    // then tell driving from falling through or tipping over.
    g.input.setKey("W", true);
    g.seconds(3);
    EXPECT_FLOAT_EQ(g.object("Vehicle3").getComponent<rw::VehicleController>()->command().throttle, 1);
    const rw::Vec3 to = g.object("Vehicle3").position();
    EXPECT_GT(glm::length(to - from), 5) << "it drives off";
    EXPECT_GT(to.y, -0.5f) << "on the ground, not through it";
    EXPECT_GT(g.object("Vehicle3").up().y, 0.9f) << "upright";
    g.input.setKey("W", false);
    g.pressBack();
    g.frame();
    EXPECT_EQ(g.sceneName(), "MainMenu");
}

TEST(FreeDriveMenu, TheTrackDrivesTheFirstVehicleForAStoredChoiceNoMenuWrites) {
    // Values on both sides of the valid 1 to 4. The scene is opened directly, so the fallback has
    // to come from the track and not from the menu.
    for (int stored : {0, 5, 9, -2}) {
        SCOPED_TRACE(stored);
        Game g;
        g.useContentScenes();
        g.store.setInt("Metrobuss", stored);
        g.open("Track");
        EXPECT_TRUE(g.active("Vehicle1"));
        for (int n = 2; n <= 4; ++n) EXPECT_FALSE(g.active("Vehicle" + std::to_string(n)));
    }
}

// Driven flat out off the track in any direction, the vehicle meets the fence and stays on the ground: the
// ground's edge lies far beyond the fence.
TEST(FreeDriveTrack, AVehicleDrivenOffTheTrackStopsAtTheFenceOnTheGround) {
    for (const float yaw : {0.f, 90.f, 180.f, -90.f}) {
        SCOPED_TRACE(yaw);
        Game g;
        g.useContentScenes();
        g.open("Track");
        rw::GameObject& vehicle = g.object("Vehicle1");
        // Turned on the spot before the driving starts, so the four runs leave the same starting
        // point in directions 90 degrees apart.
        vehicle.setLocalRotation(rw::quatFromEulerDegrees({0, yaw, 0}));
        for (int i = 0; i < 40 * 60; ++i) {  // long enough to reach the farthest fence and push on against it
            g.input.beginFrame();
            g.input.setKey("W", true);
            g.frame();
        }
        const rw::Vec3 at = vehicle.position();
        // The limits are not symmetric along z, from -45 to 215, while x may reach 86 to either
        // side. The messages add other coordinates to show where the vehicle ended up.
        EXPECT_LT(std::abs(at.x), 86.f) << at.y << " " << at.z;
        EXPECT_GT(at.z, -45.f) << at.y;
        EXPECT_LT(at.z, 215.f) << at.y;
        EXPECT_GT(at.y, -0.5f) << "fell off the ground";
        // A vehicle that stayed near this point would pass the limits above, so the distance
        // proves that it moved.
        EXPECT_GT(glm::length(at - rw::Vec3(-6, 0.4f, 0)), 35.f) << "the vehicle did not drive";
    }
}

// Buttons whose names carry the numbers, as the scene names them.
const char* kPicks = R"(objects:
  - name: Menu
    components:
      - type: MenuController
        levelPanel: LevelPanel
        menupannel: MenuPanel
        levellocked: [L2, L3, L4, L5, L6, L7, L8]
  - {name: MenuPanel}
  - {name: LevelPanel, active: false}
  - {name: L2}
  - {name: L3}
  - {name: L4}
  - {name: L5}
  - {name: L6}
  - {name: L7}
  - {name: L8}
  - name: Buttons
    children:
      - {name: "3", components: [{type: UiButton}]}
      - {name: "5", components: [{type: UiButton}]}
      - {name: "6", components: [{type: UiButton}]}
      - {name: "0", components: [{type: UiButton}]}
      - {name: "-2", components: [{type: UiButton}]}
      - {name: "1x", components: [{type: UiButton}]}
      - {name: "99999999999", components: [{type: UiButton}]}
)";

TEST(FreeDriveMenu, PicksReadTheNumberInThePressedButtonsName) {
    struct Case {
        const char* button;
        const char* pick;
        const char* key;
        int stored;  // -100: not stored
        bool loadsTrack;
    };
    // Vehicles run from 1 to 4, and a refused pick leaves the 1 the menu wrote at its start.
    // Currentlevel has no such default, so a refused level shows as a missing key. 1x is refused
    // although it begins with a digit, and 99999999999 is too large for a 32-bit int.
    const std::vector<Case> cases = {
        {"3", "busselection_Method", "Metrobuss", 3, true},
        {"5", "busselection_Method", "Metrobuss", 1, false},
        {"0", "busselection_Method", "Metrobuss", 1, false},
        {"1x", "busselection_Method", "Metrobuss", 1, false},
        {"3", "levelMethod", "Currentlevel", 3, false},
        {"6", "levelMethod", "Currentlevel", -100, false},
        {"0", "levelMethod", "Currentlevel", -100, false},
        {"-2", "levelMethod", "Currentlevel", -100, false},
        {"1x", "levelMethod", "Currentlevel", -100, false},
        {"99999999999", "levelMethod", "Currentlevel", -100, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.pick) + " on '" + c.button + "'");
        Game g;
        g.useContentScenes();
        // Opens levels 1 to 4, which lets level 3 through and refuses level 6.
        g.store.setInt("levelLocked", 4);
        g.openText(kPicks, 20, "Picks");
        auto* button = g.object(std::string("Buttons/") + c.button).getComponent<rw::UiButton>();
        button->onClick = c.pick;
        button->onClickTarget = g.object("Menu").ref();
        // Clicked in code because the buttons of this scene are given no rectangle for a tap to
        // hit.
        button->click();
        g.frame();
        if (c.stored == -100)
            EXPECT_FALSE(g.store.hasKey(c.key));
        else
            EXPECT_EQ(g.store.getInt(c.key), c.stored);
        // Compares two truths, so an unwanted load fails just as a missing one does.
        EXPECT_EQ(g.sceneName() == "Track", c.loadsTrack);
    }
    // Not from a button press: nothing to read, nothing picked.
    Game g;
    g.openText(kPicks, 20, "Picks");
    g.send("Menu", "levelMethod");
    EXPECT_FALSE(g.store.hasKey("Currentlevel"));
}

TEST(FreeDriveMenu, LinksQuitAndPanels) {
    Game g;
    openFreeDrive(g);
    g.tap("MoreGamesBtn");
    EXPECT_EQ(
        g.logged("MenuController: opening https://store.roadwright.example/store/search?q=Roadwright+Works&hl=en"), 1);
    g.tap("RateFreeBtn");
    EXPECT_EQ(
        g.logged(
            "MenuController: opening https://store.roadwright.example/store/apps/details?id=org.roadwright.game&hl=en"),
        1);
    g.tap("FreeDrivePanel/FreeDriveBox/BackBtn");
    EXPECT_FALSE(g.active("FreeDrivePanel"));
    EXPECT_TRUE(g.active("MenuPanel"));
    g.send("FreeDrive", "palyMethod");
    g.send("FreeDrive", "quitNo");
    EXPECT_TRUE(g.active("MenuPanel"));
    // quitYes only puts a request to the device, which the test can read while it keeps running.
    g.send("FreeDrive", "quitYes");
    EXPECT_TRUE(g.device.quitRequested());
}

TEST(FreeDriveMenu, LoadRoutineEndsWhenTheSceneIsIn) {
    Game g;
    g.openText(
        "objects:\n  - name: Menu\n    components: [{type: MenuController, levelPanel: Menu, menupannel: Menu}]\n", 0,
        "Menu");
    g.openText("objects:\n  - name: FirstLevel\n", 5, "level1");
    // Opening the second scene left level1 current, so the menu must be brought back before its
    // routine can start.
    g.open(0);
    auto* menu = g.object("Menu").getComponent<MenuController>();
    // Load only makes the routine; startRoutine hands it to the menu, and the frames below carry
    // it to its end.
    menu->startRoutine(menu->Load());
    g.frames(5);
    EXPECT_EQ(g.sceneName(), "level1");
}

}  // namespace
}  // namespace fronttest

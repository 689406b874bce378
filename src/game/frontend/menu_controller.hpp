#pragma once
// The free-drive menu on the UI toolkit: a menu panel, a level panel with lock overlays, a vehicle pick that
// loads the scene "Track", a level pick, store links and a quit question. It keeps its own keys
// ("levelLocked", "Metrobuss", "Currentlevel"), apart from the missions' progress.
#include <optional>
#include <string>
#include <vector>

#include "platform/core/component.hpp"

class MenuController : public rw::Component {
    RW_COMPONENT(MenuController)

public:
    static void describe(rw::TypeBuilder<MenuController>& t);

    static constexpr const char* levelLockedKey = "levelLocked";
    static constexpr const char* vehicleKey = "Metrobuss";
    static constexpr const char* currentLevelKey = "Currentlevel";
    static constexpr const char* trackScene = "Track";

    rw::ObjectRef levelPanel;
    rw::ObjectRef busselection_panel;        ///< assigned in the scene; nothing here uses it
    std::vector<rw::ObjectRef> levellocked;  ///< 7 overlays: entry 0 for level 2 ... entry 6 for level 8
    std::vector<rw::ObjectRef> bus_Locked;   ///< assigned in the scene; nothing here uses it
    rw::ObjectRef menupannel;
    std::vector<std::string> levels_Sprite, busSprites;  ///< assigned in the scene; nothing here uses them
    int currentScreen = 1;

    void awake() override { currentScreen = 1; }
    void start() override;

    void palyMethod();
    void busselection_Method();
    void levelMethod();
    void quitYes();
    void quitNo();
    void backButton();
    void backButton2();
    void rateUs();
    void moreGames();
    /// Loads the scene "level1" asynchronously and ends when the load has finished (or failed).
    rw::Routine Load();

    /// The number a button's name stands for: a decimal integer, optionally signed; nothing otherwise.
    static std::optional<int> numberInName(const std::string& name);

private:
    void setActive(rw::ObjectRef object, bool on);
    /// The pressed button's number, logged after `label`; nothing when no button is being pressed.
    std::optional<int> pressedNumber(const char* label);
};

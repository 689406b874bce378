#pragma once
// The main menu of the UI toolkit: writes the first-run sound settings, starts the menu music, shows the
// privacy-policy panel until the policy is accepted, asks for the banner, starts level selection (the next
// build index), opens the sound manager's settings panel and the store page, and asks before quitting when
// the back key is pressed on the menu.
#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/weak.hpp"

class M_Controller : public rw::Component {
    RW_COMPONENT(M_Controller)

public:
    static void describe(rw::TypeBuilder<M_Controller>& t);

    std::vector<rw::ObjectRef> MainMenu;  ///< the menu's parts, switched on and off together
    rw::ObjectRef Policy_Panel;
    rw::ObjectRef Exit_Panel;
    bool isMainMenu = false;  ///< the menu is in front with no panel open; only then does the back key act
    /// The live controller; each menu scene registers its own.
    static rw::Weak<M_Controller> instance;

    void awake() override;
    void start() override;
    void update() override;

    void PlayBtn();
    void RateUSBtn();
    void MainToSettings();
    void settings_Ok();
    void PolicyBtn();
    void PolicyAcceptBtn();
    void visitPrivacyBtn();
    void ExitYes();
    void ExitNo();
    void OnMainMenu(bool IsActive);
    void OnStartPolicyPanel();
    void buttonClick();

private:
    /// OnMainMenu for bindings, which pass numbers: non-zero shows the menu.
    void onMainMenuByNumber(int on) { OnMainMenu(on != 0); }
    void setActive(rw::ObjectRef object, bool on, const char* field);
    void acceptPolicy();
};

/*
 * Runs a main menu whose panels are switched by activating objects. awake() settles which
 * controller is the live one, start() prepares the stored settings and shows the menu, and
 * update() watches the back key. isMainMenu ties the parts together: opening a panel from a button
 * or the back key clears it, and closing that panel sets it again. The settings panel belongs to
 * SoundsManager, so its closing comes back through a callback.
 */
#include "game/frontend/m_controller.hpp"

#include "game/ads/mob_ads_network.hpp"
#include "game/audio/sounds_manager.hpp"
#include "game/frontend/link_settings.hpp"
#include "game/frontend/menu_services.hpp"
#include "game/frontend/policy_panel.hpp"
#include "game/gameplay/play_services.hpp"
#include "game/state/game_manager.hpp"
#include "platform/audio/audio_system.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/store/key_value_store.hpp"

rw::Weak<M_Controller> M_Controller::instance;

namespace {
constexpr const char* kWho = "M_Controller";
}  // namespace

void M_Controller::describe(rw::TypeBuilder<M_Controller>& t) {
    t.field("MainMenu", &M_Controller::MainMenu)
        .field("Policy_Panel", &M_Controller::Policy_Panel)
        .field("Exit_Panel", &M_Controller::Exit_Panel)
        .field("isMainMenu", &M_Controller::isMainMenu)
        .method("PlayBtn", &M_Controller::PlayBtn)
        .method("RateUSBtn", &M_Controller::RateUSBtn)
        .method("MainToSettings", &M_Controller::MainToSettings)
        .method("settings_Ok", &M_Controller::settings_Ok)
        .method("PolicyBtn", &M_Controller::PolicyBtn)
        .method("PolicyAcceptBtn", &M_Controller::PolicyAcceptBtn)
        .method("visitPrivacyBtn", &M_Controller::visitPrivacyBtn)
        .method("ExitYes", &M_Controller::ExitYes)
        .method("ExitNo", &M_Controller::ExitNo)
        .method("OnMainMenu", &M_Controller::onMainMenuByNumber)
        .method("OnStartPolicyPanel", &M_Controller::OnStartPolicyPanel)
        .method("buttonClick", &M_Controller::buttonClick)
        .needsRef("Policy_Panel")
        .needsRef("Exit_Panel");
    // MainMenu is checked by hand because it is a list: it must not be empty, and an unset entry
    // is reported with its index.
    t.check([](const M_Controller& m, rw::ContractReport& report) {
        if (m.MainMenu.empty()) report.breach("MainMenu lists no menu parts");
        for (size_t i = 0; i < m.MainMenu.size(); ++i)
            if (!m.world().get(m.MainMenu[i])) report.breach("MainMenu[" + std::to_string(i) + "] is not set");
    });
}

// The time scale is reset before the duplicate test, so it happens even for a controller that is
// about to be destroyed. A second controller removes its own object and leaves instance pointing
// to the first.
void M_Controller::awake() {
    engine().time().timeScale = 1;
    if (M_Controller* live = instance.get(); live && live != this) {
        world().destroy(gameObject());
        return;
    }
    // The callback below looks up instance when it runs and does not capture this, since it is
    // stored in a static and can outlast this controller.
    instance = this;
    // The sound manager tells whoever listens that its settings panel closed; the menu is in front again.
    SoundsManager::onSettingsPanelClosed = [] {
        if (M_Controller* menu = instance.get()) menu->isMainMenu = true;
    };
}

void M_Controller::start() {
    GameManager::Instance().gameplay = false;
    isMainMenu = true;
    rw::KeyValueStore& store = MenuServices::store(engine());
    // First run only: the defaults must not overwrite later choices. FirstTime is written last, so
    // a run cut short before that point writes the defaults again.
    if (store.getInt("FirstTime") == 0) {
        store.setInt("Music", 1);
        store.setInt("Sound", 1);
        store.setInt("Vibration", 1);
        store.setInt("FirstTime", 1);
    }
    // Read after the defaults are in place, so a first run also gets full volume. Any value other
    // than 1 leaves the listener volume as it is.
    if (store.getInt("Sound") == 1)
        if (rw::AudioSystem* audio = engine().system<rw::AudioSystem>()) audio->setListenerVolume(1);
    PlayServices::playSound(SoundsLocation::MainMenu);
    OnMainMenu(true);
    OnStartPolicyPanel();
    MenuServices::keepScreenOn(engine());
    if (MobAdsNetwork* ads = MobAdsNetwork::instance.get()) ads->ShowBanner();
}

// Clearing isMainMenu stops a key that stays down from opening the panel again on the next frame;
// ExitNo() sets it back.
void M_Controller::update() {
    if (!isMainMenu || !MenuServices::backHeld(engine())) return;
    setActive(Exit_Panel, true, "Exit_Panel");
    isMainMenu = false;
}

void M_Controller::setActive(rw::ObjectRef object, bool on, const char* field) {
    if (rw::GameObject* o = world().get(object))
        o->setActive(on);
    else
        rw::log::error("{}: {} is not set", kWho, field);
}

// The scene to load is relative to this one: from build index 0 it loads index 1, so the build
// order matters.
void M_Controller::PlayBtn() {
    PlayServices::playSound(SoundsLocation::PlayBtnSoun);
    MenuServices::chooseVehicleForPlay();
    engine().scenes().loadScene(engine().scenes().activeIndex() + 1);
}

void M_Controller::RateUSBtn() {
    buttonClick();
    if (const LinkSettings* links = MenuServices::links(engine(), kWho))
        MenuServices::openLink(engine(), links->storeDetails(MenuServices::appIdentifier(engine())), kWho);
}

// Without a sound manager the flag stays true, so the back key keeps working. It is cleared before
// the panel opens, so that the callback set in awake() can only set it afterwards.
void M_Controller::MainToSettings() {
    buttonClick();
    SoundsManager* sounds = SoundsManager::instance.get();
    if (!sounds) return;
    isMainMenu = false;
    sounds->SettingsPanel();
}

// isMainMenu is not touched here; the callback from awake() sets it.
void M_Controller::settings_Ok() {
    SoundsManager* sounds = SoundsManager::instance.get();
    if (!sounds) return;
    buttonClick();
    sounds->SettingsPanelOk();
}

void M_Controller::PolicyBtn() {
    setActive(Policy_Panel, true, "Policy_Panel");
    OnMainMenu(false);
    isMainMenu = false;
    buttonClick();
}

void M_Controller::acceptPolicy() {
    MenuServices::store(engine()).setInt(PolicyPanel::privacyKey, 1);
    setActive(Policy_Panel, false, "Policy_Panel");
    OnMainMenu(true);
    isMainMenu = true;
    buttonClick();
}

void M_Controller::PolicyAcceptBtn() { acceptPolicy(); }

// Visiting the page also counts as accepting: the acceptance is stored and the panel closed even
// when no links could be loaded.
void M_Controller::visitPrivacyBtn() {
    if (const LinkSettings* links = MenuServices::links(engine(), kWho))
        MenuServices::openLink(engine(), links->privacyPolicy, kWho);
    acceptPolicy();
}

void M_Controller::ExitYes() {
    buttonClick();
    MenuServices::quit(engine());
}

void M_Controller::ExitNo() {
    buttonClick();
    setActive(Exit_Panel, false, "Exit_Panel");
    OnMainMenu(true);
    isMainMenu = true;
}

// Unset parts are skipped without a log line, unlike in setActive(); the contract check reports
// them.
void M_Controller::OnMainMenu(bool IsActive) {
    for (rw::ObjectRef part : MainMenu)
        if (rw::GameObject* o = world().get(part)) o->setActive(IsActive);
}

void M_Controller::OnStartPolicyPanel() {
    PolicyPanel::showUnlessAccepted(world(), MenuServices::store(engine()), Policy_Panel);
}

void M_Controller::buttonClick() { PlayServices::playSound(SoundsLocation::ButtonSound); }

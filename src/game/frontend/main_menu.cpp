/*
 * Drives a main menu built from sprites, moved by tweens and layered by sorting order. start()
 * resets the carousel and screen state, sets the layers and flies the buttons in. The back key
 * swaps the menu for the quit panel, and quit_No() swaps them back. The arrows change truck_num
 * and slide the carousel, while a vehicle pick or the play button loads level selection. Objects
 * that move are found by name at the time of use; those that are layered or switched come from the
 * reference lists.
 */
#include "game/frontend/main_menu.hpp"

#include "game/frontend/link_settings.hpp"
#include "game/frontend/menu_services.hpp"
#include "game/frontend/policy_panel.hpp"
#include "game/state/game_manager.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/sprites/sprite.hpp"
#include "platform/store/key_value_store.hpp"
#include "platform/tween/tween_runner.hpp"

namespace {
constexpr const char* kWho = "MainMenu";
constexpr int kLevelSelection = 1;

// Both sprite bounds are inclusive, and lastSprite must be below size. A short list is reported
// once and left, since indexing it would run past its end. For quit_Panel the call asks for five
// entries and checks 1 to 4, so entry 0 may be unset.
void checkSprites(const MainMenu& m, const std::vector<rw::ObjectRef>& list, const char* field, size_t size,
                  size_t firstSprite, size_t lastSprite, rw::ContractReport& report) {
    if (list.size() < size) {
        report.breach(std::string(field) + " needs at least " + std::to_string(size) + " entries, it has " +
                      std::to_string(list.size()));
        return;
    }
    for (size_t i = firstSprite; i <= lastSprite; ++i) {
        const rw::GameObject* o = m.world().get(list[i]);
        if (!o)
            report.breach(std::string(field) + "[" + std::to_string(i) + "] is not set");
        else if (!o->getComponent<rw::Sprite>())
            report.breach(std::string(field) + "[" + std::to_string(i) + "] '" + o->name() + "' has no Sprite");
    }
}
}  // namespace

void MainMenu::describe(rw::TypeBuilder<MainMenu>& t) {
    t.field("Policy_Panel", &MainMenu::Policy_Panel)
        .field("isMainMenu", &MainMenu::isMainMenu)
        .field("menuPanel", &MainMenu::menuPanel)
        .field("bgs", &MainMenu::bgs)
        .field("quit_Panel", &MainMenu::quit_Panel)
        .field("truck_num", &MainMenu::truck_num)
        .field("current_Screen", &MainMenu::current_Screen)
        .method("PlayBtnUp", &MainMenu::PlayBtnUp)
        .method("car1", &MainMenu::car1)
        .method("car2", &MainMenu::car2)
        .method("car3", &MainMenu::car3)
        .method("car4", &MainMenu::car4)
        .method("rightArrow", &MainMenu::rightArrow)
        .method("leftArrow", &MainMenu::leftArrow)
        .method("RateBtnUp", &MainMenu::RateBtnUp)
        .method("quit_Yes", &MainMenu::quit_Yes)
        .method("quit_No", &MainMenu::quit_No)
        .method("PolicyBtnUp", &MainMenu::PolicyBtnUp)
        .method("PolicyBtn", &MainMenu::PolicyBtn)
        .method("PolicyAcceptBtn", &MainMenu::PolicyAcceptBtn)
        .method("OpenPrivacyBtn", &MainMenu::OpenPrivacyBtn)
        .method("OnStartPolicyPanel", &MainMenu::OnStartPolicyPanel)
        .needsRef("Policy_Panel");
    // These are the names that moveX(), moveCarousel() and scaleQuitPanel() look up, so renaming
    // one in the scene means changing it in both places.
    for (const char* name : {"BtnPlay", "BtnRate", "BtnFun", "Experiment", "Quitpanel"}) t.needsObject(name);
    t.check([](const MainMenu& m, rw::ContractReport& report) {
        checkSprites(m, m.menuPanel, "menuPanel", 3, 0, 2, report);
        checkSprites(m, m.bgs, "bgs", 1, 0, 0, report);
        checkSprites(m, m.quit_Panel, "quit_Panel", 5, 1, 4, report);
    });
}

rw::TweenRunner* MainMenu::tweens() {
    rw::TweenRunner* runner = engine().system<rw::TweenRunner>();
    if (!runner) rw::log::error("{}: the engine has no tween system; the menu does not move", kWho);
    return runner;
}

rw::GameObject* MainMenu::named(const char* name) {
    rw::GameObject* o = world().find(name);
    if (!o) rw::log::error("{}: no active object '{}' in the scene", kWho, name);
    return o;
}

// x is the position to arrive at, not a distance. Both lookups run before the test, so a missing
// object and a missing tween system are each logged.
void MainMenu::moveX(const char* name, float x, float delay) {
    rw::GameObject* o = named(name);
    rw::TweenRunner* runner = tweens();
    if (o && runner) runner->moveTo(*o, {{"x", x}, {"time", 0.5f}, {"delay", delay}, {"easetype", "easeOutElastic"}});
}

// The range includes to, but stops at the end of the list, so a short list is harmless. Unset
// entries and objects without a sprite are skipped.
void MainMenu::setSortingOrder(const std::vector<rw::ObjectRef>& objects, size_t from, size_t to, int order) {
    for (size_t i = from; i <= to && i < objects.size(); ++i) {
        rw::GameObject* o = world().get(objects[i]);
        if (auto* sprite = o ? o->getComponent<rw::Sprite>() : nullptr) sprite->sortingOrder = order;
    }
}

void MainMenu::setMenuActive(bool on) {
    for (size_t i = 0; i < 3 && i < menuPanel.size(); ++i)
        if (rw::GameObject* o = world().get(menuPanel[i])) o->setActive(on);
}

// The background gets order 0 and the menu 1, leaving the quit panel to go above both at 3. The
// delays rise by a quarter second, so the buttons arrive one after another.
void MainMenu::start() {
    truck_num = 1;
    current_Screen = 1;
    GameManager::Instance().current_Color = 1;
    setSortingOrder(bgs, 0, 0, 0);
    setSortingOrder(menuPanel, 0, 2, 1);
    moveX("BtnPlay", 2.0f, 0.25f);
    moveX("BtnRate", 3.0f, 0.5f);
    moveX("BtnFun", 1.0f, 0.75f);
}

// The quit panel is shown by scaling it up, not by activating it: named() finds only active
// objects, so the panel has to stay active even while its scale is 0.
void MainMenu::update() {
    if (current_Screen != 1 || !MenuServices::backHeld(engine())) return;
    scaleQuitPanel(1);
    setMenuActive(false);
    setSortingOrder(quit_Panel, 1, 4, 3);
}

void MainMenu::PlayBtnUp() {
    // With current_Screen now 2, update() ignores the back key until start() sets it to 1 again.
    current_Screen += 1;
    moveX("BtnPlay", -1.52f, 0.35f);
    moveX("BtnFun", 5.5f, 0.7f);
    moveX("BtnRate", 5.5f, 0.95f);
    MenuServices::chooseVehicleForPlay();
    engine().scenes().loadScene(kLevelSelection);
}

// The number goes into the shared game state before the load is requested. This path does not call
// chooseVehicleForPlay(), as PlayBtnUp() does.
void MainMenu::pickVehicle(int number) {
    GameManager::Instance().bus_Number = number;
    engine().scenes().loadScene(kLevelSelection);
}

// The tween wants a final position, so the step is added to where the carousel is now: from x 0, a
// right step of -14 ends at -14.
void MainMenu::moveCarousel(float dx) {
    rw::GameObject* carousel = named("Experiment");
    rw::TweenRunner* runner = tweens();
    if (carousel && runner)
        runner->moveTo(*carousel, {{"x", carousel->position().x + dx}, {"time", 0.2f}, {"easetype", "easeOutElastic"}});
}

// truck_num is raised first and put back if it passes the end: at 4 it becomes 5, returns to 4 and
// the carousel stays still. Otherwise the carousel moves left to bring the next vehicle in from
// the right.
void MainMenu::rightArrow() {
    truck_num += 1;
    if (truck_num > 4) {
        truck_num = 4;
        return;
    }
    moveCarousel(-kCarouselStep);
}

// The mirror of rightArrow(): at 1 the count drops to 0, is set back to 1 and nothing moves.
void MainMenu::leftArrow() {
    truck_num -= 1;
    if (truck_num <= 0) {
        truck_num = 1;
        return;
    }
    moveCarousel(kCarouselStep);
}

void MainMenu::RateBtnUp() {
    if (const LinkSettings* links = MenuServices::links(engine(), kWho))
        MenuServices::openLink(engine(), links->developerPage, kWho);
}

void MainMenu::quit_Yes() { MenuServices::quit(engine()); }

// A scale of 1 shows the panel and 0 hides it.
void MainMenu::scaleQuitPanel(float s) {
    rw::GameObject* panel = named("Quitpanel");
    rw::TweenRunner* runner = tweens();
    if (panel && runner) runner->scaleTo(*panel, {{"x", s}, {"y", s}, {"time", 0.5f}, {"easetype", "easeOutElastic"}});
}

// Undoes the scaling and menu switch made by update(). The quit sprites keep order 3, which does
// no harm at scale 0.
void MainMenu::quit_No() {
    scaleQuitPanel(0);
    setMenuActive(true);
}

void MainMenu::PolicyBtnUp() { PolicyBtn(); }

void MainMenu::PolicyBtn() {
    if (rw::GameObject* panel = world().get(Policy_Panel)) panel->setActive(true);
    isMainMenu = false;
}

void MainMenu::PolicyAcceptBtn() {
    MenuServices::store(engine()).setInt(PolicyPanel::privacyKey, 1);
    if (rw::GameObject* panel = world().get(Policy_Panel)) panel->setActive(false);
    isMainMenu = true;
}

// Opening the page also accepts the policy, even when the links are unavailable.
void MainMenu::OpenPrivacyBtn() {
    if (const LinkSettings* links = MenuServices::links(engine(), kWho))
        MenuServices::openLink(engine(), links->privacyPolicy, kWho);
    PolicyAcceptBtn();
}

// start() does not call this; it is exposed as a bound method for the scene to invoke.
void MainMenu::OnStartPolicyPanel() {
    PolicyPanel::showUnlessAccepted(world(), MenuServices::store(engine()), Policy_Panel);
}

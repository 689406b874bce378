/*
 * Runs a menu whose buttons call straight into it: the panel methods switch two panels, and the
 * pick methods read their number from the name of the pressed button. start() first makes sure the
 * lock and vehicle keys exist and sets the lock overlays from the stored level. levelMethod() then
 * tests a pick against that same key, so overlays and picks follow one value. A vehicle pick is
 * stored before the track scene loads, while a level pick is just stored.
 */
#include "game/frontend/menu_controller.hpp"

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "game/frontend/link_settings.hpp"
#include "game/frontend/menu_services.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/store/key_value_store.hpp"
#include "platform/ui/ui_button.hpp"

namespace {
constexpr const char* kWho = "MenuController";
constexpr int kLockedLevels = 7;
}  // namespace

void MenuController::describe(rw::TypeBuilder<MenuController>& t) {
    t.field("levelPanel", &MenuController::levelPanel)
        .field("busselection_panel", &MenuController::busselection_panel)
        .field("levellocked", &MenuController::levellocked)
        .field("bus_Locked", &MenuController::bus_Locked)
        .field("menupannel", &MenuController::menupannel)
        .field("levels_Sprite", &MenuController::levels_Sprite)
        .field("busSprites", &MenuController::busSprites)
        .method("palyMethod", &MenuController::palyMethod)
        .method("busselection_Method", &MenuController::busselection_Method)
        .method("levelMethod", &MenuController::levelMethod)
        .method("quitYes", &MenuController::quitYes)
        .method("quitNo", &MenuController::quitNo)
        .method("backButton", &MenuController::backButton)
        .method("backButton2", &MenuController::backButton2)
        .method("rateUs", &MenuController::rateUs)
        .method("moreGames", &MenuController::moreGames)
        .needsRef("levelPanel")
        .needsRef("menupannel");
    t.check([](const MenuController& m, rw::ContractReport& report) {
        // start() tolerates a shorter list, so a wrong size would show up merely as levels without
        // an overlay; the check reports it instead.
        if (m.levellocked.size() != size_t(kLockedLevels))
            report.breach("levellocked needs 7 overlays (levels 2 to 8), it has " +
                          std::to_string(m.levellocked.size()));
        for (size_t i = 0; i < m.levellocked.size(); ++i)
            if (!m.world().get(m.levellocked[i])) report.breach("levellocked[" + std::to_string(i) + "] is not set");
    });
}

void MenuController::start() {
    currentScreen = 1;
    rw::KeyValueStore& store = MenuServices::store(engine());
    // Each key is written back with its value, or with 1 the first time.
    const int highest = store.getInt(levelLockedKey, 1);
    store.setInt(levelLockedKey, highest);
    store.setInt(vehicleKey, store.getInt(vehicleKey, 1));
    // Entry i covers level i + 2, so its overlay shows while the highest open level is below that.
    // With 3 stored, entries 0 and 1 (levels 2 and 3) are hidden and entries 2 to 6 stay on.
    for (int i = 0; i < kLockedLevels && size_t(i) < levellocked.size(); ++i)
        if (rw::GameObject* overlay = world().get(levellocked[size_t(i)])) overlay->setActive(highest < i + 2);
}

// A reference that resolves to no object is skipped silently.
void MenuController::setActive(rw::ObjectRef object, bool on) {
    if (rw::GameObject* o = world().get(object)) o->setActive(on);
}

void MenuController::palyMethod() {
    setActive(levelPanel, true);
    setActive(menupannel, false);
}

std::optional<int> MenuController::numberInName(const std::string& name) {
    size_t i = 0;
    if (i < name.size() && (name[i] == '+' || name[i] == '-')) ++i;
    // An empty name or a lone sign has no digits, and strtol would turn it into 0.
    if (i == name.size()) return std::nullopt;
    // strtol alone would skip leading blanks and stop at the first letter, reading "12a" as 12, so
    // the whole rest must be digits.
    for (size_t k = i; k < name.size(); ++k)
        if (name[k] < '0' || name[k] > '9') return std::nullopt;
    // strtol sets errno on overflow but never clears it; an older ERANGE would reject a good
    // number.
    errno = 0;
    const long n = std::strtol(name.c_str(), nullptr, 10);
    // ERANGE catches what overflows long; the bounds catch what fits a 64-bit long but not an int.
    if (errno == ERANGE || n < INT32_MIN || n > INT32_MAX) return std::nullopt;
    return int(n);
}

std::optional<int> MenuController::pressedNumber(const char* label) {
    const rw::UiButton* button = rw::UiButton::current(engine());
    if (!button) {
        rw::log::error("{}: a pick runs only from a pressed button", kWho);
        return std::nullopt;
    }
    const std::string& name = button->gameObject().name();
    const std::optional<int> n = numberInName(name);
    rw::log::debug("{}{}", label, n ? std::to_string(*n) : name);
    return n;
}

void MenuController::busselection_Method() {
    const std::optional<int> n = pressedNumber("Current Bus >>");
    // Without a number from 1 to 4, the stored vehicle stays and no scene loads.
    if (!n || *n < 1 || *n > 4) return;
    MenuServices::store(engine()).setInt(vehicleKey, *n);
    engine().scenes().loadScene(std::string(trackScene));
}

void MenuController::levelMethod() {
    const std::optional<int> n = pressedNumber("Current level >>");
    rw::KeyValueStore& store = MenuServices::store(engine());
    // Levels start at 1: a button named "0" or "-2" picks nothing.
    if (!n || *n < 1 || *n > store.getInt(levelLockedKey, 1)) return;
    // With 3 stored as the highest level, "3" is accepted here and "4" has already returned.
    store.setInt(currentLevelKey, *n);
}

void MenuController::quitYes() { MenuServices::quit(engine()); }
void MenuController::quitNo() { setActive(menupannel, true); }
// What palyMethod() does in one call is undone in two: backButton() shows the menu panel,
// backButton2() hides the level panel.
void MenuController::backButton() { setActive(menupannel, true); }
void MenuController::backButton2() { setActive(levelPanel, false); }

void MenuController::rateUs() {
    if (const LinkSettings* links = MenuServices::links(engine(), kWho))
        MenuServices::openLink(engine(), links->storeDetails(MenuServices::appIdentifier(engine()), "en"), kWho);
}

void MenuController::moreGames() {
    if (const LinkSettings* links = MenuServices::links(engine(), kWho))
        MenuServices::openLink(engine(), links->moreGames, kWho);
}

rw::Routine MenuController::Load() {
    // The routine holds a share of the load's state across its suspensions and polls it once a
    // frame.
    std::shared_ptr<const rw::AsyncLoad> load = engine().scenes().loadSceneAsync(std::string("level1"));
    while (!load->isDone && !load->failed) co_await rw::nextFrame();
}

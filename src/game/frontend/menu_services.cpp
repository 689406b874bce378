/*
 * Wraps service lookups for the menu components, so that each caller need not handle an absent
 * service itself. Every call looks its service up again and keeps no pointer to it. The one state
 * held here is the fallback preference store, which lives as long as the process.
 */
#include "game/frontend/menu_services.hpp"

#include <memory>

#include "game/frontend/link_settings.hpp"
#include "game/state/game_manager.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/device/device.hpp"
#include "platform/input/input_state.hpp"
#include "platform/store/key_value_store.hpp"

rw::KeyValueStore& MenuServices::store(rw::Engine& engine) {
    if (rw::KeyValueStore* s = engine.service<rw::KeyValueStore>()) return *s;
    // One static store serves every caller, so a value written by one menu can be read by the
    // next, and the error is logged on creation alone.
    static std::unique_ptr<rw::KeyValueStore> fallback;
    if (!fallback) {
        rw::log::error("menus: the engine provides no preference store; progress and settings last until exit");
        fallback = std::make_unique<rw::KeyValueStore>();
    }
    return *fallback;
}

bool MenuServices::backHeld(const rw::Engine& engine) {
    const rw::InputState* input = engine.service<rw::InputState>();
    // Without an input service the key counts as not held.
    return input && (input->keyDown(rw::Key::Escape) || input->padDown(rw::PadButton::B));
}

const LinkSettings* MenuServices::links(const rw::Engine& engine, const char* who) {
    const LinkSettings* links = engine.service<LinkSettings>();
    if (!links) rw::log::error("{}: no link settings; the page cannot open", who);
    return links;
}

bool MenuServices::openLink(rw::Engine& engine, const std::string& url, const char* who) {
    rw::Device* device = engine.service<rw::Device>();
    if (!device) {
        rw::log::error("{}: no device service; the link {} is not opened", who, rw::printableUrl(url));
        return false;
    }
    rw::log::info("{}: opening {}", who, rw::printableUrl(url));
    // The device's own answer is passed on, so false can also mean that it refused the address.
    return device->openUrl(url);
}

std::string MenuServices::appIdentifier(const rw::Engine& engine) {
    const rw::Device* device = engine.service<rw::Device>();
    return device ? device->storeIdentifier() : std::string();
}

void MenuServices::quit(rw::Engine& engine) {
    if (rw::Device* device = engine.service<rw::Device>())
        device->requestQuit();
    else
        rw::log::error("menus: no device service; the game cannot quit");
}

void MenuServices::keepScreenOn(rw::Engine& engine) {
    if (rw::Device* device = engine.service<rw::Device>()) device->setNeverSleep(true);
}

// The pointer to member lets the caller name the source while the live manager supplies the
// object. A missing manager, object or AudioSource each ends in silence, with no error line.
void MenuServices::startSource(rw::ObjectRef SoundsManager::*source) {
    SoundsManager* manager = SoundsManager::instance.get();
    if (!manager) return;
    rw::GameObject* o = manager->world().get(manager->*source);
    if (auto* s = o ? o->getComponent<rw::AudioSource>() : nullptr) s->play();
}

void MenuServices::chooseVehicleForPlay() {
    GameManager& gm = GameManager::Instance();
    // A pick of 1 to 4 is kept; 0 or 5, for example, becomes 1.
    if (gm.bus_Number < 1 || gm.bus_Number > 4) gm.bus_Number = 1;
}

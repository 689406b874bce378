/*
 * Forwards the play scene's requests to the sound manager, the device service and the 2D screen.
 * Each call fetches its target anew and copes with its absence: sound cues are dropped, queries
 * give false or 0.
 */
#include "game/gameplay/play_services.hpp"

#include "game/audio/sounds_manager.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/device/device.hpp"
#include "platform/sprites/screen_2d.hpp"

void PlayServices::playSound(SoundsLocation cue) {
    if (SoundsManager* sounds = SoundsManager::instance.get()) sounds->Play_Sound(cue);
}

void PlayServices::setDrillSound(bool on) {
    SoundsManager* sounds = SoundsManager::instance.get();
    if (!sounds) return;
    // The reference is resolved in the sound manager's own world, the one its object lives in.
    if (rw::GameObject* source = sounds->world().get(sounds->drillSound)) source->setActive(on);
}

bool PlayServices::networkReachable(const rw::Engine& engine) {
    const rw::Device* device = engine.service<rw::Device>();
    return device && device->reachability() != rw::Reachability::None;
}

void PlayServices::setMultiTouch(rw::Engine& engine, bool on) {
    if (rw::Device* device = engine.service<rw::Device>()) device->setMultiTouchEnabled(on);
    // The 2D toolkits route the fingers; keep their switch with the device's.
    if (rw::Screen2D* screen = engine.system<rw::Screen2D>()) screen->pointers().setMultiTouch(on);
}

int PlayServices::screenWidth(const rw::Engine& engine) {
    // The device's answer comes first; the 2D screen's size is the fallback, cut to whole pixels,
    // so 1079.6 gives 1079.
    if (const rw::Device* device = engine.service<rw::Device>()) return device->screenWidth();
    if (const rw::Screen2D* screen = engine.system<rw::Screen2D>()) return int(screen->screenSize().x);
    return 0;
}

bool PlayServices::openUrl(rw::Engine& engine, const std::string& url) {
    rw::Device* device = engine.service<rw::Device>();
    // Checked here so that a missing device leaves a log line naming the link.
    if (!device) {
        rw::log::error("no device service; the link {} is not opened", url);
        return false;
    }
    return device->openUrl(url);
}

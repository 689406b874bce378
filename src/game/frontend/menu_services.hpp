#pragma once
// What the menu components ask of the engine's services: the preference store, the back key, the link
// settings and the device (links, quitting, the screen's sleep), and the sound manager's sources. A missing
// service is one error line, and the menus go on without it.
#include <string>

#include "game/audio/sounds_manager.hpp"

namespace rw {
class Engine;
class KeyValueStore;
}  // namespace rw
struct LinkSettings;

class MenuServices {
public:
    /// The engine's store; without one, a store in memory for the rest of the process (and one error line).
    static rw::KeyValueStore& store(rw::Engine& engine);
    /// The back key (Escape, or B on a gamepad) is held this frame.
    static bool backHeld(const rw::Engine& engine);
    /// The link settings service, or null (and one error line naming `who`).
    static const LinkSettings* links(const rw::Engine& engine, const char* who);
    /// Opens the address through the device's safe opener, logging what it opens; false when it cannot.
    static bool openLink(rw::Engine& engine, const std::string& url, const char* who);
    /// The app's own store identifier, from the device; empty without one.
    static std::string appIdentifier(const rw::Engine& engine);
    /// Asks the main loop to end after this frame.
    static void quit(rw::Engine& engine);
    static void keepScreenOn(rw::Engine& engine);
    /// Play was pressed: without a vehicle picked (bus_Number outside 1..4) the first vehicle is chosen, so the
    /// play scene always has a player vehicle and its guidance arrow.
    static void chooseVehicleForPlay();
    /// Starts one of the surviving sound manager's sources directly (not through its cues), when the manager
    /// exists: `MenuServices::startSource(&SoundsManager::ButtonSound)`.
    static void startSource(rw::ObjectRef SoundsManager::*source);
};

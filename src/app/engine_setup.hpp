#pragma once

namespace rw {
class Device;
class Engine;
class KeyValueStore;
class TypeRegistry;
}  // namespace rw
struct AdsSetup;
struct LinkSettings;

namespace app {

/// What the app hands every engine it makes (the game's, and the scene checker's scratch engines).
struct Services {
    rw::KeyValueStore* store = nullptr;
    rw::Device* device = nullptr;
    bool headless = false;
    bool mute = false;
    AdsSetup* ads = nullptr;  ///< the ad manager's SDK and settings; none = play without ads
    LinkSettings* links = nullptr;  ///< where the menus' links go; none = links do not open
};

/// Registers every component type, provides the services and adds every system the game runs with.
void setUpEngine(rw::Engine& engine, const Services& services);
/// Every component type the game knows, for tools that read scenes.
void registerGameTypes(rw::TypeRegistry& types);

}  // namespace app

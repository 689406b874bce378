/*
 * Fits out an engine with component types, services and systems, both for the real run and for the
 * scene checker's scratch engines. setUpEngine fills the type registry first, then provides the
 * services and adds the systems. It must run before any scene is loaded, because the scene reader
 * builds components from the registered types.
 */
#include "app/engine_setup.hpp"

#include <memory>

#include "game/ads/ads_components.hpp"
#include "game/ads/ads_setup.hpp"
#include "game/audio/sounds_manager.hpp"
#include "game/frontend/frontend_components.hpp"
#include "game/frontend/link_settings.hpp"
#include "game/frontend/loading.hpp"
#include "game/gameplay/gameplay_components.hpp"
#include "game/missions/mission_components.hpp"
#include "game/state/state_components.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/audio/audio_system.hpp"
#include "platform/core/engine.hpp"
#include "platform/device/device.hpp"
#include "platform/physics/physics_components.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/store/key_value_store.hpp"
#include "platform/render/render_components.hpp"
#include "platform/sprites/register_sprite_components.hpp"
#include "platform/sprites/screen_2d.hpp"
#include "platform/tween/tween_runner.hpp"
#include "platform/ui/register_ui_components.hpp"
#include "platform/ui/ui_painter.hpp"
#include "platform/vehicle/vehicle_components.hpp"

namespace app {

// Needs no engine, so the scene checker can also fill a registry of its own. A component type left
// out here is unknown to whatever reads scenes through the registry.
void registerGameTypes(rw::TypeRegistry& types) {
    rw::registerPhysicsComponents(types);
    rw::registerVehicleComponents(types);
    rw::registerRenderComponents(types);
    rw::registerSpriteComponents(types);
    rw::registerUiComponents(types);
    registerStateComponents(types);
    rw::registerAudioComponents(types);
    types.add<SoundsManager>();
    registerAdsComponents(types);
    registerGameplayComponents(types);
    registerMissionComponents(types);
    types.add<Loading>();
    registerFrontendComponents(types);
}

void setUpEngine(rw::Engine& engine, const Services& s) {
    registerGameTypes(engine.types());
    // The pointers are borrowed and never freed here. In the game they point at members of Run
    // declared before its engine, which are therefore destroyed after it. A null one is skipped,
    // as with ads during scene checking.
    if (s.store) engine.provide(s.store);
    if (s.device) engine.provide(s.device);
    if (s.links) engine.provide(s.links);
    engine.addSystem(std::make_unique<rw::PhysicsWorld>(engine));
    engine.addSystem(std::make_unique<rw::TweenRunner>(engine));
    // Headless, nobody sees or hears the game: the screens lay out and take presses but paint nothing, and the
    // sounds play silence rather than being synthesised.
    auto& screen = engine.addSystem(std::make_unique<rw::Screen2D>(engine));
    screen.setPainting(!s.headless);
    rw::addUiToolkit(screen);
    auto& audio = engine.addSystem(std::make_unique<rw::AudioSystem>(
        rw::AudioSettings{.useDevice = !s.headless, .synthesise = !s.headless}));
    // Muting is separate from headless: a muted window still uses the audio device, and its sound
    // is switched through this same setting when the window is minimised.
    audio.setMuted(s.mute);
    registerSoundsManager(engine);
    if (s.ads) s.ads->install(engine);
}

}  // namespace app

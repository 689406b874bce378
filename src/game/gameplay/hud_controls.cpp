/*
 * Switches HUD objects by name in two independent ways: what draws the object, and whether its
 * sprite button works. Each call looks the object up through SceneLookup, which logs a missing
 * one, and then hands it to setRendererShown or switchButton, so a failed lookup changes nothing.
 * Markers take another path: the manager is found on its scene object and the marker is addressed
 * by index.
 */
#include "game/gameplay/hud_controls.hpp"

#include <string>

#include "game/gameplay/scene_lookup.hpp"
#include "platform/core/found_by_name.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/log.hpp"
#include "platform/core/world.hpp"
#include "platform/render/mesh_renderer.hpp"
#include "platform/sprites/hud_marker_manager.hpp"
#include "platform/sprites/sprite.hpp"
#include "platform/sprites/sprite_button.hpp"

// The sprite is tried first, so an object with both a sprite and a mesh renderer has only its
// sprite switched. HudKeys also reads this flag: a button whose sprite is hidden does not answer
// its key.
void HudControls::setRendererShown(rw::GameObject& object, bool shown) {
    if (auto* sprite = object.getComponent<rw::Sprite>()) {
        sprite->visible = shown;
    } else if (auto* mesh = object.getComponent<rw::MeshRenderer>()) {
        mesh->setEnabled(shown);
    } else {
        rw::log::error("HUD: '{}' has no sprite or mesh renderer to {}", object.name(), shown ? "show" : "hide");
    }
}

void HudControls::show(rw::World& world, std::string_view name, std::string_view who) {
    if (rw::GameObject* o = SceneLookup::find(world, name, who)) setRendererShown(*o, true);
}

// Only the renderer goes off and the object stays active, which lets a later show find it by name
// again; the lookup does not return inactive objects.
void HudControls::hide(rw::World& world, std::string_view name, std::string_view who) {
    if (rw::GameObject* o = SceneLookup::find(world, name, who)) setRendererShown(*o, false);
}

void HudControls::show(rw::World& world, rw::FoundByName& object, std::string_view who) {
    if (rw::GameObject* o = SceneLookup::find(world, object, who)) setRendererShown(*o, true);
}

void HudControls::hide(rw::World& world, rw::FoundByName& object, std::string_view who) {
    if (rw::GameObject* o = SceneLookup::find(world, object, who)) setRendererShown(*o, false);
}

namespace {
// A null object returns without a message because the lookup that produced it has already logged
// one.
void switchButton(rw::GameObject* o, std::string_view name, bool on, std::string_view who) {
    if (!o) return;
    if (auto* button = o->getComponent<rw::SpriteButton>())
        button->setEnabled(on);
    else
        rw::log::error("{}: '{}' has no sprite button to {}", who, name, on ? "enable" : "disable");
}
}  // namespace

void HudControls::enable(rw::World& world, std::string_view name, std::string_view who) {
    switchButton(SceneLookup::find(world, name, who), name, true, who);
}

void HudControls::disable(rw::World& world, std::string_view name, std::string_view who) {
    switchButton(SceneLookup::find(world, name, who), name, false, who);
}

void HudControls::enable(rw::World& world, rw::FoundByName& object, std::string_view who) {
    switchButton(SceneLookup::find(world, object, who), object.name(), true, who);
}

void HudControls::disable(rw::World& world, rw::FoundByName& object, std::string_view who) {
    switchButton(SceneLookup::find(world, object, who), object.name(), false, who);
}

// Null has two causes, each with its own error line: no active marker object, or an object without
// the manager component. Callers must test the result.
rw::HudMarkerManager* HudControls::markers(rw::World& world, std::string_view who) {
    rw::GameObject* o = SceneLookup::find(world, kMarkerManagerObject, who);
    if (!o) return nullptr;
    auto* manager = o->getComponent<rw::HudMarkerManager>();
    if (!manager) rw::log::error("{}: '{}' has no HUD marker manager", who, kMarkerManagerObject);
    return manager;
}

void HudControls::setMarkerHidden(rw::World& world, int index, bool hidden, std::string_view who) {
    if (rw::HudMarkerManager* m = markers(world, who)) m->setHidden(index, hidden);
}

/*
 * Gives gameplay code one way to reach scene objects and their components, with failures logged in
 * a common form. Lookups return null after writing the error line, and the switching helpers test
 * for that null, so a caller can pass a result straight on without a check of its own.
 */
#include "game/gameplay/scene_lookup.hpp"

#include "platform/core/component.hpp"
#include "platform/core/found_by_name.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/log.hpp"
#include "platform/core/world.hpp"

rw::GameObject* SceneLookup::find(rw::World& world, std::string_view name, std::string_view who) {
    rw::GameObject* o = world.find(name);
    if (!o) rw::log::error("{}: no active object '{}' in the scene", who, name);
    return o;
}

rw::GameObject* SceneLookup::find(rw::World& world, rw::FoundByName& name, std::string_view who) {
    rw::GameObject* o = name.in(world);
    if (!o) rw::log::error("{}: no active object '{}' in the scene", who, name.name());
    return o;
}

rw::GameObject* SceneLookup::get(rw::World& world, rw::ObjectRef ref, std::string_view field, std::string_view who) {
    rw::GameObject* o = world.get(ref);
    if (!o) rw::log::error("{}: '{}' refers to no object", who, field);
    return o;
}

void SceneLookup::setActive(rw::World& world, rw::ObjectRef ref, bool active, std::string_view field,
                            std::string_view who) {
    if (rw::GameObject* o = get(world, ref, field, who)) o->setActive(active);
}

// Unlike setActive, this logs nothing for an empty reference, so whole lists of dialogs or
// vehicles can be passed. An object that is off only because its parent is off keeps its own flag
// untouched.
void SceneLookup::deactivateIfActive(rw::World& world, rw::ObjectRef ref) {
    rw::GameObject* o = world.get(ref);
    if (o && o->activeInHierarchy()) o->setActive(false);
}

rw::Component* SceneLookup::component(rw::GameObject& object, const std::string& type, std::string_view who) {
    rw::Component* c = object.getComponent(type);
    if (!c) rw::log::error("{}: '{}' has no {} component", who, object.name(), type);
    return c;
}

// Accepts a null object so that the result of find can be passed directly; the lookup has already
// reported it.
void SceneLookup::setComponentEnabled(rw::GameObject* object, const std::string& type, bool enabled,
                                      std::string_view who) {
    if (!object) return;
    if (rw::Component* c = component(*object, type, who)) c->setEnabled(enabled);
}

void SceneLookup::removeComponent(rw::GameObject* object, const std::string& type, std::string_view who) {
    if (!object) return;
    // Destroys the component alone; passing the object instead would remove everything on it.
    if (rw::Component* c = component(*object, type, who)) object->world().destroy(*c);
}

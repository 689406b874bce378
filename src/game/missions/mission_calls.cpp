/*
 * Carries out small scene actions for the mission components and keeps no state of its own. Calls
 * that take a name resolve it through SceneLookup, passing on `who` so that messages can name the
 * asker, and then act on the component they need. A lookup that yields null ends the action early,
 * and the caller's next step still runs.
 */
#include "game/missions/mission_calls.hpp"

#include "game/audio/machine_sounds.hpp"
#include "game/gameplay/game_controller.hpp"
#include "game/gameplay/scene_lookup.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/rigidbody.hpp"
#include "platform/render/particle_system.hpp"
#include "platform/tween/tween_runner.hpp"

GameController* MissionCalls::controller(rw::World& world, std::string_view who) {
    rw::GameObject* gamePlay = SceneLookup::find(world, "GamePlay", who);
    if (!gamePlay) return nullptr;
    auto* controller = gamePlay->getComponent<GameController>();
    // Reported apart from a missing object: here "GamePlay" was found but lacks the component.
    if (!controller) rw::log::error("{}: 'GamePlay' has no GameController", who);
    return controller;
}

void MissionCalls::completeLevel(rw::World& world, std::string_view who) {
    // With no controller the level does not complete, and the caller is not told, because nothing
    // is returned.
    if (GameController* c = controller(world, who)) c->ShowLevelCompleteDialog();
}

void MissionCalls::setFrozen(rw::GameObject* object, bool frozen, std::string_view who) {
    // Null ends the call quietly, so a lookup result can be passed on unchecked, as the overload
    // by name does.
    if (!object) return;
    if (auto* body = object->getComponent<rw::Rigidbody>())
        body->setKinematic(frozen);
    else
        rw::log::error("{}: '{}' has no Rigidbody to {}", who, object->name(), frozen ? "freeze" : "release");
}

void MissionCalls::setFrozen(rw::World& world, std::string_view name, bool frozen, std::string_view who) {
    setFrozen(SceneLookup::find(world, name, who), frozen, who);
}

void MissionCalls::place(rw::GameObject* object, rw::Vec3 position, rw::Vec3 eulerDegrees) {
    // Accepts null for the same reason: mixing::wait hands its lookup result straight in.
    if (!object) return;
    object->setLocalPosition(position);
    object->setLocalEulerAngles(eulerDegrees);
}

void MissionCalls::turnTo(rw::Engine& engine, std::string_view name, const char* axis, float degrees, float seconds,
                          std::string_view who) {
    rw::GameObject* part = SceneLookup::find(engine.world(), name, who);
    rw::TweenRunner* tweens = engine.system<rw::TweenRunner>();
    if (!part || !tweens) return;
    machine_sounds::fit(*part);
    tweens->rotateTo(*part, {{axis, degrees}, {"easeType", "easeOutQuad"}, {"time", seconds}, {"isLocal", true}});
}

void MissionCalls::moveTo(rw::Engine& engine, rw::GameObject* object, const char* axis, float value, float seconds) {
    rw::TweenRunner* tweens = engine.system<rw::TweenRunner>();
    // Takes the object itself rather than a name, so there is no `who` and a null object is
    // skipped without a message.
    if (!object || !tweens) return;
    tweens->moveTo(*object, {{axis, value}, {"easeType", "easeOutQuad"}, {"time", seconds}, {"isLocal", true}});
}

void MissionCalls::setParticles(rw::World& world, std::string_view name, bool playing, std::string_view who) {
    rw::GameObject* o = SceneLookup::find(world, name, who);
    if (!o) return;
    auto* particles = o->getComponent<rw::ParticleSystem>();
    if (!particles) {
        rw::log::error("{}: '{}' has no particle system", who, name);
        return;
    }
    if (playing)
        particles->play();
    else
        particles->stop();
}

bool MissionCalls::hasCollider(const rw::GameObject& object) {
    // The cast accepts any class derived from rw::Collider, so the shape does not matter, and the
    // first match ends the search.
    for (const auto& c : object.components())
        if (dynamic_cast<const rw::Collider*>(c.get())) return true;
    return false;
}

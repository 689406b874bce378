#pragma once
// What the mission components do to the scene besides switching the HUD (HudControls) and looking objects up
// (SceneLookup): end the level through the controller on "GamePlay", freeze and release a vehicle's body, put a
// vehicle at a fixed pose, turn or move a machine part with the tweening library, and run the drilling dust.
// A named object that is not there is an error line naming it and the component asking; the step goes on.
#include <string_view>

#include "platform/core/math.hpp"

namespace rw {
class Engine;
class GameObject;
class World;
}  // namespace rw

class GameController;

class MissionCalls {
public:
    /// The gameplay controller on the scene object "GamePlay"; null, with an error line, when there is none.
    static GameController* controller(rw::World& world, std::string_view who);
    /// `ShowLevelCompleteDialog` of the gameplay controller on the scene object "GamePlay".
    static void completeLevel(rw::World& world, std::string_view who);

    /// Makes the object's physics body kinematic (frozen) or moved by physics again (released).
    static void setFrozen(rw::GameObject* object, bool frozen, std::string_view who);
    static void setFrozen(rw::World& world, std::string_view name, bool frozen, std::string_view who);

    /// Sets the object's local position and its local rotation from Euler degrees.
    static void place(rw::GameObject* object, rw::Vec3 position, rw::Vec3 eulerDegrees);

    /// A tween of one local axis of the named object, easing out: "rotate" or "move" towards `value`.
    static void turnTo(rw::Engine& engine, std::string_view name, const char* axis, float degrees, float seconds,
                       std::string_view who);
    static void moveTo(rw::Engine& engine, rw::GameObject* object, const char* axis, float value, float seconds);

    /// Whether the object carries a collider of any shape (what makes a zone a zone).
    static bool hasCollider(const rw::GameObject& object);

    /// Starts or stops the particle system of the named object.
    static void setParticles(rw::World& world, std::string_view name, bool playing, std::string_view who);
};

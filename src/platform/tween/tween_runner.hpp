#pragma once
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/engine_system.hpp"
#include "platform/core/object_ref.hpp"
#include "platform/tween/tween_args.hpp"
#include "platform/tween/tween_property.hpp"
#include "platform/tween/tween_request.hpp"

namespace rw {

class Engine;
class GameObject;
class World;
struct Time;

/// Moves, turns and scales objects towards targets over game time, with named parameters (see TweenArgs).
///
/// - A request with no delay starts at once; a delayed one starts when its delay has passed. A tween reads its
///   start values when it starts, and advances by the game time that passes after its request, so time scale 0
///   freezes it; it also waits while its object is inactive.
/// - A request identical to one of the object's tweens of the same kind that is still delayed or running is
///   ignored, so a component may repeat its request every frame.
/// - A tween that starts ends the running tweens of the same kind on its object (without their completion
///   calls); tweens still waiting for their delay stay.
/// - A tween without loop ends exactly on its target and then calls its "oncomplete" method by name on every
///   component of its "oncompletetarget", during this system's update; an object without that method ignores
///   it. Looping tweens never end.
/// - When the object is destroyed its tweens vanish, silently.
class TweenRunner : public EngineSystem {
public:
    explicit TweenRunner(Engine& engine);

    void moveTo(GameObject& object, const TweenArgs& args) { tweenTo(object, TweenProperty::position(), args); }
    void rotateTo(GameObject& object, const TweenArgs& args) { tweenTo(object, TweenProperty::rotation(), args); }
    void scaleTo(GameObject& object, const TweenArgs& args) { tweenTo(object, TweenProperty::scale(), args); }
    /// Drives any property, for modules with their own (a UI rectangle's anchored position).
    void tweenTo(GameObject& object, const TweenProperty& property, const TweenArgs& args);

    /// Drops the object's tweens, delayed ones too, without completion calls.
    void stop(const GameObject& object);
    void stop(const GameObject& object, const TweenProperty& property);

    /// Tweens delayed or running: of every object, or of one.
    size_t count() const;
    size_t count(const GameObject& object) const;
    bool isRunning(const GameObject& object) const { return count(object) > 0; }
    bool isRunning(const GameObject& object, const TweenProperty& property) const;

    void update(const Time& time) override;

private:
    struct Tween {
        TweenRequest request;
        double startTime = 0;  ///< game time it starts (delayed) or started (advanced by whole loops)
        float duration = 0;
        Vec3 from{0}, to{0};
        bool started = false;
        bool dead = false;  ///< ended, replaced or stopped; swept at the end of the step
    };
    /// One object's tweens, in request order.
    struct Group {
        ObjectRef object;
        std::vector<Tween> tweens;
    };
    struct Completion {
        ObjectRef target;
        std::string method;
    };

    Group* group(ObjectRef ref);
    const Group* group(ObjectRef ref) const;
    /// Reads the start values and ends the running tweens of the same kind.
    void begin(Group& group, Tween& tween, GameObject& object);
    /// Writes the value for `now`; true when a tween without loop has arrived (its completion is queued).
    bool advance(Tween& tween, GameObject& object, double now);
    void removeEmptyGroups();

    World& m_world;
    const Time& m_time;
    std::vector<Group> m_groups;  // in order of each object's first request, so completions run in a fixed order
    std::unordered_map<ObjectRef, size_t> m_groupIndex;
    std::vector<Completion> m_completions;
};

}  // namespace rw

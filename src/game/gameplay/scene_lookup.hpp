#pragma once
// How the play scene's components reach the objects they control: by exact name among active objects, or
// through a reference assigned in the scene. A name that finds nothing, or a reference that was never set
// or whose object is gone, is a content fault: it is reported as one error line naming the object (or the
// field) and the component asking, and the step goes on without it instead of crashing the frame.
#include <string>
#include <string_view>

#include "platform/core/object_ref.hpp"

namespace rw {
class Component;
class FoundByName;
class GameObject;
class World;
}  // namespace rw

class SceneLookup {
public:
    /// The first active object of that name; null, with an error line, when there is none.
    static rw::GameObject* find(rw::World& world, std::string_view name, std::string_view who);
    /// The same, for a name asked for on every step: found again only when the scene's structure has changed.
    static rw::GameObject* find(rw::World& world, rw::FoundByName& name, std::string_view who);
    /// The object a reference field holds; null, with an error line naming the field, when it holds none.
    static rw::GameObject* get(rw::World& world, rw::ObjectRef ref, std::string_view field, std::string_view who);

    static void setActive(rw::World& world, rw::ObjectRef ref, bool active, std::string_view field,
                          std::string_view who);
    /// Deactivates the referenced object only when it is active in the hierarchy; an empty field is skipped.
    static void deactivateIfActive(rw::World& world, rw::ObjectRef ref);

    /// A component found by its type name, for the game's own components that other modules add to the
    /// scene (`ArrowHandler`, `mixing`, `reposition`, ...); null, with an error line, when there is none.
    static rw::Component* component(rw::GameObject& object, const std::string& type, std::string_view who);
    static void setComponentEnabled(rw::GameObject* object, const std::string& type, bool enabled,
                                    std::string_view who);
    /// Removes the component of that type from the object at the end of the frame, leaving the object.
    static void removeComponent(rw::GameObject* object, const std::string& type, std::string_view who);
};

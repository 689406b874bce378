#pragma once
// The play scene's HUD as the gameplay controller and the mission components switch it: buttons found by
// name whose renderer ("show", "hide") and button ("enable", "disable") switch separately, the renderers of
// the machine's 3D parts, and the HUD marker list addressed by index.
#include <string_view>

namespace rw {
class FoundByName;
class GameObject;
class HudMarkerManager;
class World;
}  // namespace rw

class HudControls {
public:
    /// The scene object that carries the HUD marker manager.
    static constexpr const char* kMarkerManagerObject = "HudMarkers";

    /// Shows or hides what draws the object: its sprite on the HUD, or its mesh renderer in the 3D scene.
    static void setRendererShown(rw::GameObject& object, bool shown);
    static void show(rw::World& world, std::string_view name, std::string_view who);
    static void hide(rw::World& world, std::string_view name, std::string_view who);
    /// Switches the sprite button of the named HUD object; its picture stays as it is.
    static void enable(rw::World& world, std::string_view name, std::string_view who);
    static void disable(rw::World& world, std::string_view name, std::string_view who);
    /// The same four for an object switched on every step, found by name once (see SceneLookup::find).
    static void show(rw::World& world, rw::FoundByName& object, std::string_view who);
    static void hide(rw::World& world, rw::FoundByName& object, std::string_view who);
    static void enable(rw::World& world, rw::FoundByName& object, std::string_view who);
    static void disable(rw::World& world, rw::FoundByName& object, std::string_view who);

    static rw::HudMarkerManager* markers(rw::World& world, std::string_view who);
    /// Sets or clears the Hide flag of marker `index`; a missing manager or marker is an error line.
    static void setMarkerHidden(rw::World& world, int index, bool hidden, std::string_view who);
};

#pragma once
// A mission world with the bits of HUD the stage components switch: buttons and hint arrows by name (a hidden
// sprite with a disabled button), the HUD marker list, and a flatbed with its body.
#include <algorithm>
#include <initializer_list>
#include <string>

#include "game/gameplay/hud_controls.hpp"
#include "mission_world.hpp"
#include "platform/physics/rigidbody.hpp"
#include "platform/sprites/hud_marker.hpp"
#include "platform/sprites/hud_marker_manager.hpp"
#include "platform/sprites/sprite.hpp"
#include "platform/sprites/sprite_button.hpp"

namespace missiontest {

struct StageWorld : MissionWorld {
    explicit StageWorld(int level) : MissionWorld(level) { controller(); }

    void hud(std::initializer_list<const char*> names) {
        for (const char* name : names) {
            rw::GameObject& o = make(name);
            o.addComponent<rw::Sprite>()->visible = false;
            o.addComponent<rw::SpriteButton>()->setEnabled(false);
        }
    }
    bool shown(const std::string& name) {
        return world().findIncludingInactive(name)->getComponent<rw::Sprite>()->visible;
    }
    bool usable(const std::string& name) {
        return world().findIncludingInactive(name)->getComponent<rw::SpriteButton>()->enabled();
    }

    /// The marker manager with `count` markers, none hidden.
    void markers(int count) {
        rw::GameObject& holder = make(HudControls::kMarkerManagerObject);
        auto* manager = holder.addComponent<rw::HudMarkerManager>();
        for (int k = 0; k < count; ++k) {
            rw::GameObject& m = make("Marker" + std::to_string(k));
            m.addComponent<rw::HudMarker>();
            manager->markers.push_back(m.ref());
        }
    }
    bool markerHidden(int index) {
        auto* manager = world().find(HudControls::kMarkerManagerObject)->getComponent<rw::HudMarkerManager>();
        return manager->marker(index)->hide;
    }

    rw::GameObject& body(const std::string& name, rw::Vec3 position = rw::Vec3(0)) {
        rw::GameObject& o = make(name, position);
        o.addComponent<rw::Rigidbody>()->useGravity = false;
        return o;
    }
    static bool frozen(rw::GameObject& o) { return o.getComponent<rw::Rigidbody>()->kinematic(); }
    static bool near(rw::Vec3 a, rw::Vec3 b) { return glm::distance(a, b) < 1e-3f; }
    /// Degrees between two rotations.
    static float degreesBetween(rw::Quat a, rw::Quat b) {
        return glm::degrees(2 * std::acos(std::min(1.f, std::abs(glm::dot(a, b)))));
    }
    /// ... between the object's world (or local) rotation and the Euler angles given.
    static float turnedOffBy(const rw::GameObject& o, rw::Vec3 euler) {
        return degreesBetween(rw::quatFromEulerDegrees(euler), o.rotation());
    }
    static float locallyOffBy(const rw::GameObject& o, rw::Vec3 euler) {
        return degreesBetween(rw::quatFromEulerDegrees(euler), o.localRotation());
    }
    bool logged(const std::string& line) const {
        const auto lines = log.lines();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
    /// A contact that lasts: the next physics step's stay, as the zone components hear it.
    void stay(rw::GameObject& target, const std::string& name, const std::string& tag = "Untagged") {
        touch(target, name, tag, rw::ContactKind::TriggerStay);
    }
};

}  // namespace missiontest

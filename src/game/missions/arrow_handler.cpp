#include "game/missions/arrow_handler.hpp"

#include <string>

#include "game/gameplay/scene_lookup.hpp"
#include "game/state/game_manager.hpp"
#include "platform/core/log.hpp"

rw::Weak<ArrowHandler> ArrowHandler::instance;

namespace {
constexpr const char* kWho = "ArrowHandler";
}

void ArrowHandler::describe(rw::TypeBuilder<ArrowHandler>& t) {
    t.field("Collider", &ArrowHandler::Collider).field("level", &ArrowHandler::level)
        .field("arrow", &ArrowHandler::arrow).field("arrowParent", &ArrowHandler::arrowParent)
        .field("ArrowOn", &ArrowHandler::ArrowOn);
    t.needsRef("arrow").needsRef("arrowParent");
    t.check([](const ArrowHandler& a, rw::ContractReport& report) {
        // A vehicle leaves the levels it is not driven in empty (~); the list still has a place for each.
        if (a.Collider.size() <= kLevel3SecondTarget)
            report.breach("Collider needs " + std::to_string(kLevel3SecondTarget + 1) +
                          " entries: the eight levels' targets and level 3's second target");
        if (a.level.size() <= kLevel3Group)
            report.breach("level needs " + std::to_string(kLevel3Group + 1) + " entries (entry 2: level 3's group)");
    });
}

void ArrowHandler::start() {
    instance = this;
    ArrowOn = false;
    SceneLookup::setActive(world(), arrow, false, "arrow", kWho);
}

void ArrowHandler::update() {
    const int current = GameManager::Instance().i_CurrentLevel;
    if (current < 1 || size_t(current) > Collider.size()) return;  // no target for this level: left as it is
    if (!ArrowOn) {
        pointAt(size_t(current - 1));
        return;
    }
    const rw::GameObject* group = current == 3 && level.size() > kLevel3Group ? world().get(level[kLevel3Group]) : nullptr;
    if (group && !group->activeInHierarchy() && Collider.size() > kLevel3SecondTarget) {
        pointAt(kLevel3SecondTarget);
        return;
    }
    SceneLookup::setActive(world(), arrow, false, "arrow", kWho);
}

void ArrowHandler::pointAt(size_t entry) {
    rw::World& w = world();
    // Each vehicle guides only in the levels it is driven in; an empty entry is a level it has no target in.
    if (Collider[entry].isNone()) {
        SceneLookup::setActive(w, arrow, false, "arrow", kWho);
        return;
    }
    const rw::GameObject* target = w.get(Collider[entry]);
    rw::GameObject* holder = w.get(arrowParent);
    if (!target || !holder) {
        // A level whose target the scene does not name yet: the arrow stays as it is, reported once.
        if (!m_reportedTarget)
            rw::log::error("{} on '{}': {} for level {}", kWho, gameObject().name(),
                           !target ? "no target zone in Collider[" + std::to_string(entry) + "]" : "no arrowParent",
                           GameManager::Instance().i_CurrentLevel);
        m_reportedTarget = true;
        return;
    }
    SceneLookup::setActive(w, arrow, true, "arrow", kWho);
    const rw::Vec3 to = target->position() - holder->position();
    if (glm::dot(to, to) < 1e-8f) return;  // standing on the target: no direction to face
    const rw::Vec3 dir = glm::normalize(to);
    // Facing straight up or down the world's up axis cannot be the up reference; the vehicle's forward is then.
    const rw::Vec3 up = std::abs(dir.y) > 0.999f ? holder->forward() : rw::Vec3(0, 1, 0);
    holder->setRotation(glm::quatLookAtLH(dir, up));
}

/*
 * Attaches an entering load to the holder of the current level and poses the holder's first child
 * from a table. `check` lets one tagged contact through and turns later ones away until it is
 * cleared. Levels 2 and 7 add a step of their own after the attachment.
 */
#include "game/missions/truck_trigger.hpp"

#include "game/gameplay/scene_lookup.hpp"
#include "game/state/game_manager.hpp"
#include "platform/core/log.hpp"
#include "platform/core/world.hpp"

namespace {
constexpr const char* kWho = "TruckTrigger";

// holdOf() picks these rows by index, not by level number, so a row inserted or moved here needs
// its indices changed too. Level 5, for example, reads row 2.
const TruckTrigger::Hold kHolds[] = {
    {"lock", {0, 0, 0}, {-90, 78, 0}},         // level 1
    {"cutt", {0, 0, 0}, {0, 0, 0}},            // level 2
    {"lock", {0, -5.3f, -0.77f}, {0, 90, 0}},  // level 5
    {"lock1", {0, -5.4f, 0}, {0, 97, 0}},      // level 6
    {"lock1", {1, -6.7f, -0.2f}, {0, 15, 0}},  // level 7
    {"lock1", {0, 0, 0}, {-90, 97, 0}},        // level 8
};
}  // namespace

void TruckTrigger::describe(rw::TypeBuilder<TruckTrigger>& t) {
    t.field("check", &TruckTrigger::check).field("boxe", &TruckTrigger::boxe).field("truck", &TruckTrigger::truck);
    t.needsTag("trucktrigger");
}

const TruckTrigger::Hold* TruckTrigger::holdOf(int level) {
    switch (level) {
    case 1: return &kHolds[0];
    case 2: return &kHolds[1];
    case 5: return &kHolds[2];
    case 6: return &kHolds[3];
    case 7: return &kHolds[4];
    case 8: return &kHolds[5];
    default: return nullptr;
    }
}

void TruckTrigger::onTriggerEnter(const rw::Contact& contact) {
    if (contact.otherTag != "trucktrigger" || check) return;
    rw::log::debug("trigger");
    // Set before the hold is looked up, so the early returns below also leave the point closed.
    check = true;
    const int level = GameManager::Instance().i_CurrentLevel;
    const Hold* hold = holdOf(level);
    if (!hold) return;
    rw::World& w = world();
    rw::GameObject* load = w.get(contact.other);
    rw::GameObject* holder = SceneLookup::find(w, hold->holder, kWho);
    if (!load || !holder) return;  // a load gone within the step, or a holder the scene lacks (reported)
    load->setParent(holder, true);
    // The pose goes to whichever child is first in the holder, in the holder's local space,
    // overriding the placement left by setParent.
    if (rw::GameObject* first = holder->children().empty() ? nullptr : w.get(holder->children().front())) {
        first->setLocalPosition(hold->position);
        first->setLocalEulerAngles(hold->euler);
    }
    if (level == 2) cutAway(*load);
    if (level == 7)
        if (rw::GameObject* lock1 = SceneLookup::find(w, "lock1", kWho))
            SceneLookup::setComponentEnabled(lock1, "TruckTrigger", false, kWho);
}

// Runs after the load has been attached and posed; the caller must not use `load` once this
// returns.
void TruckTrigger::cutAway(rw::GameObject& load) {
    rw::World& w = world();
    w.destroy(load);
    SceneLookup::setActive(w, boxe, true, "boxe", kWho);
    SceneLookup::setActive(w, truck, true, "truck", kWho);
    if (rw::GameObject* cutter = SceneLookup::find(w, "cutt", kWho))
        SceneLookup::setComponentEnabled(cutter, "start", true, kWho);
}

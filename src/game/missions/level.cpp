/*
 * Unloads what hangs under the holder object and keeps count until the level is done. A trigger
 * entry is matched by tag and current level, either against the delivery table or against the
 * level 6 bay. Both paths destroy the carried load and switch scene objects; the table path counts
 * in i, the bay path steps through a. The last unloading schedules wait, which completes the
 * level.
 */
#include "game/missions/level.hpp"

#include "game/gameplay/scene_lookup.hpp"
#include "game/missions/mission_calls.hpp"
#include "game/missions/truck_trigger.hpp"
#include "game/state/game_manager.hpp"
#include "platform/core/log.hpp"
#include "platform/core/world.hpp"

namespace {
constexpr const char* kWho = "level";
constexpr const char* kHolder = "lock1";
}  // namespace

// The level is part of the key because tags repeat: "1" and "3" each serve levels 3 and 7. No two
// rows share both tag and level, so one entry delivers at most once.
const level::Delivery level::kDeliveries[6] = {
    {"1", 3, &level::arrow, "arrow", &level::boxes, "boxes", false, "B_slab1Collider"},
    {"3", 3, &level::arrow2, "arrow2", &level::boxes2, "boxes2", false, "B_slab3Collider"},
    {"1", 7, &level::wallar, "wallar", &level::sidew1, "sidew1", false, "sidewallcollider1"},
    {"11", 8, &level::arrow81, "arrow81", &level::slab1, "slab1", false, "B_slab1Collider1"},
    {"2", 8, &level::arrow82, "arrow82", &level::slab2, "slab2", false, "B_slab2Collider"},
    {"3", 7, &level::wallar2, "wallar2", &level::sidew3, "sidew3", true, "sidewallcollider3"},
};

void level::describe(rw::TypeBuilder<level>& t) {
    t.field("i", &level::i).field("a", &level::a)
        .field("arrow", &level::arrow).field("arrow2", &level::arrow2)
        .field("boxes", &level::boxes).field("boxes2", &level::boxes2)
        .field("wallar", &level::wallar).field("wallar2", &level::wallar2)
        .field("sidew1", &level::sidew1).field("sidew3", &level::sidew3)
        .field("arrow81", &level::arrow81).field("arrow82", &level::arrow82)
        .field("slab1", &level::slab1).field("slab2", &level::slab2)
        .field("unloadingbox", &level::unloadingbox).field("boxes4", &level::boxes4)
        .field("boxes5", &level::boxes5).field("boxes6", &level::boxes6);
    // The delayed calls name this method by string, so the name here and in invoke must stay the
    // same.
    t.method("wait", &level::wait);
    t.needsObject(kHolder).needsObject("GamePlay");
}

void level::onTriggerEnter(const rw::Contact& contact) {
    const int current = GameManager::Instance().i_CurrentLevel;
    for (const Delivery& d : kDeliveries)
        if (contact.otherTag == d.tag && current == d.level) deliver(d, contact.otherTag);

    // Tested after the loop, so the entry that makes the second delivery, taking i from 1 to 2,
    // also schedules the end.
    if (i == 2 && (current == 3 || current == 7 || current == 8)) invoke("wait", 1);

    // An empty holder (the bay crossed again after its load came off) unloads nothing and so counts nothing.
    if (contact.otherTag == "Mission" && current == 6 && carriedLoad()) {
        SceneLookup::setActive(world(), unloadingbox, false, "unloadingbox", kWho);
        unload();
        // With a at 1 the bay shows boxes4, moves a to 2 and opens the holder for another load.
        // The next unloading then takes the other branch, which shows boxes5 and schedules the end
        // without opening the holder again.
        if (a == 1) {
            SceneLookup::setActive(world(), boxes4, true, "boxes4", kWho);
            a = 2;
            rearm();
        } else {
            SceneLookup::setActive(world(), boxes5, true, "boxes5", kWho);
            invoke("wait", 2);
        }
    }
}

void level::deliver(const Delivery& d, const std::string& tag) {
    // A drop zone heard again before its zone object went, with the holder empty: nothing was delivered.
    if (!carriedLoad()) return;
    rw::World& w = world();
    rw::log::info("{}", tag == "11" ? std::string("1") : tag);
    unload();
    // showFirst decides only the order of the two switches; both objects are switched either way.
    if (d.showFirst) SceneLookup::setActive(w, this->*d.shown, true, d.shownField, kWho);
    SceneLookup::setActive(w, this->*d.hidden, false, d.hiddenField, kWho);
    if (!d.showFirst) SceneLookup::setActive(w, this->*d.shown, true, d.shownField, kWho);
    i += 1;
    rw::log::info("{}", i);
    // Removing the zone keeps the next load from being delivered to the same place.
    if (rw::GameObject* zone = SceneLookup::find(w, d.zone, kWho)) w.destroy(*zone);
    rearm();
}

rw::GameObject* level::carriedLoad() {
    rw::World& w = world();
    rw::GameObject* holder = SceneLookup::find(w, kHolder, kWho);
    if (!holder) return nullptr;
    // Takes the first live child. A load already marked for destruction is skipped, so the holder
    // counts as empty even while that child is still listed under it.
    for (rw::ObjectRef child : holder->children())
        if (rw::GameObject* load = w.get(child); load && !load->pendingDestroy()) return load;
    return nullptr;
}

void level::unload() {
    if (rw::GameObject* load = carriedLoad()) world().destroy(*load);
}

// Clears the check flag on the holder's own TruckTrigger, so the holder must carry that component
// for another load to follow.
void level::rearm() {
    rw::World& w = world();
    rw::GameObject* holder = SceneLookup::find(w, kHolder, kWho);
    if (!holder) return;
    if (auto* point = holder->getComponent<TruckTrigger>())
        point->check = false;
    else
        rw::log::error("{}: '{}' has no TruckTrigger to open again", kWho, kHolder);
}

void level::wait() {
    rw::World& w = world();
    MissionCalls::completeLevel(w, kWho);
    // The level is read when the delay has run out, not when it was scheduled; boxes6 belongs to
    // level 6 alone.
    if (GameManager::Instance().i_CurrentLevel == 6) {
        SceneLookup::setActive(w, boxes6, true, "boxes6", kWho);
        MissionCalls::completeLevel(w, kWho);
    }
}

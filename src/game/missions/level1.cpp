/*
 * In level 4, matches the tag of whatever was bumped against four fixed tags, deactivates the box
 * group paired with it and raises the counter.
 */
#include "game/missions/level1.hpp"

#include "game/gameplay/scene_lookup.hpp"
#include "game/state/game_manager.hpp"
#include "platform/core/log.hpp"

namespace {
constexpr const char* kWho = "level1";
}

void level1::describe(rw::TypeBuilder<level1>& t) {
    t.field("boxes", &level1::boxes).field("boxes1", &level1::boxes1).field("boxes2", &level1::boxes2)
        .field("boxes3", &level1::boxes3).field("i", &level1::i);
    t.needsRef("boxes").needsRef("boxes1").needsRef("boxes2").needsRef("boxes3");
}

void level1::onCollisionEnter(const rw::Contact& contact) {
    rw::log::debug("122");
    if (GameManager::Instance().i_CurrentLevel != 4) return;
    // Tags start at 1 while the fields start without a number, so the two run one apart: "1" takes
    // boxes, "2" takes boxes1 and "4" takes boxes3.
    const std::pair<const char*, rw::ObjectRef level1::*> targets[] = {
        {"1", &level1::boxes}, {"2", &level1::boxes1}, {"3", &level1::boxes2}, {"4", &level1::boxes3}};
    for (const auto& [tag, group] : targets) {
        if (contact.otherTag != tag) continue;
        SceneLookup::setActive(world(), this->*group, false, "the box group", kWho);
        ++i;
        rw::log::debug("{}", i);
        return;
    }
}

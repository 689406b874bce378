/*
 * Screens trigger entries in two stages: the tag first, then endsLevel, which compares the zone's
 * name with the current level held by GameManager. Only an entry that passes both reaches the
 * controller and then the object group.
 */
#include "game/missions/character_collider.hpp"

#include "game/gameplay/game_controller.hpp"
#include "game/gameplay/scene_lookup.hpp"
#include "game/missions/mission_calls.hpp"
#include "game/state/game_manager.hpp"
#include "platform/core/log.hpp"

namespace {
constexpr const char* kWho = "characterCollider";
}

void characterCollider::describe(rw::TypeBuilder<characterCollider>& t) { t.needsObject("GamePlay"); }

bool characterCollider::endsLevel(const std::string& zone, int level) {
    return level >= 3 && level <= 8 && zone == "Collider" + std::to_string(level);
}

void characterCollider::onTriggerEnter(const rw::Contact& contact) {
    GameManager& gm = GameManager::Instance();
    rw::log::debug("BEFORE CONDITIOn{}", contact.otherName);
    // Cleared before the tag test, so entering a zone that ends nothing resets it too.
    gm.b_IsDialogOpened = false;
    if (contact.otherTag != "MissionCollider") return;
    rw::log::debug("Arrowhandler is false>>");
    const int level = gm.i_CurrentLevel;
    if (!endsLevel(contact.otherName, level)) return;
    if (GameController* controller = MissionCalls::controller(world(), kWho)) {
        if (level == 8)
            controller->ShowLevelCompleteDialog();
        else
            controller->ShowAnimation();
    }
    // endsLevel has already limited level to 3 to 8, so the index stays within 0 to 5; level 5
    // picks groups[2], go_Level5.
    const rw::ObjectRef groups[] = {gm.go_Level3, gm.go_Level4, gm.go_Level5, gm.go_Level6, gm.go_Level7, gm.go_Level8};
    SceneLookup::setActive(world(), groups[level - 3], false, "the level's object group", kWho);
}

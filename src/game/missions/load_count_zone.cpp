/*
 * Counts loads that enter a trigger zone and compares the count with two thresholds. Five classes
 * share this handler: rule() gives it the level, thresholds and names of the class, count() the
 * class-wide counter. An entry first passes the button and tag test, may then raise the counter
 * once per name and zone, and last has the counter compared.
 */
#include "game/missions/load_count_zone.hpp"

#include "game/gameplay/game_controller.hpp"
#include "game/gameplay/scene_lookup.hpp"
#include "game/missions/mission_calls.hpp"
#include "game/state/game_manager.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/tween/tween_runner.hpp"

// One counter per class, shared by its zones, while m_counted belongs to a single zone. Two zones
// of one class can therefore each count the same name once.
int game::i = 0;
int game1::i = 0;
int game2::i = 0;
int game3::i = 0;
int game4::i = 0;

// In each of the five rules the full count equals the number of names (4, 8, 13, 13, 16), so a
// lone zone must count each name to complete its level. A name's position is also its index in
// m_counted.
const LoadCountZone::Rule game::kRule{2, 3, 4, {"colider1", "colider2", "colider3", "colider4"}};
const LoadCountZone::Rule game1::kRule{
    3, 6, 8, {"colider11", "colider21", "colider31", "colider41", "colider12", "colider22", "colider33", "colider44"}};
const LoadCountZone::Rule game2::kRule{5, 11, 13,
                                       {"colider13", "colider23", "colider34", "colider42", "colider14", "colider24",
                                        "colider35", "colider43", "colider15", "colider25", "colider36", "colider45",
                                        "colider40"}};
const LoadCountZone::Rule game3::kRule{6, 11, 13,
                                       {"colider16", "colider26", "colider37", "colider46", "colider17", "colider27",
                                        "colider38", "colider47", "colider18", "colider28", "colider39", "colider48",
                                        "colider50"}};
const LoadCountZone::Rule game4::kRule{8, 12, 16,
                                       {"colider51", "colider52", "colider53", "colider54", "colider55", "colider56",
                                        "colider57", "colider58", "colider59", "colider60", "colider61", "colider62",
                                        "colider63", "colider64", "colider65", "colider66"}};

void LoadCountZone::onTriggerEnter(const rw::Contact& contact) {
    if (!GameController::down1 || contact.otherTag != "Mission") return;
    const Rule& r = rule();
    const bool inLevel = GameManager::Instance().i_CurrentLevel == r.level;
    int& loads = count();
    // Sized on the first entry that gets this far; later the sizes agree and the flags are kept.
    if (m_counted.size() != r.names.size()) m_counted.assign(r.names.size(), false);
    for (size_t k = 0; k < r.names.size(); ++k) {
        if (contact.otherName != r.names[k]) continue;
        if (inLevel && !m_counted[k]) {
            ++loads;
            rw::log::debug("{}", loads);
            m_counted[k] = true;
        }
        break;
    }
    // Not guarded against repeats: every entry that passes the first test at W slides in again, at C asks again.
    if (!inLevel) return;
    // Both tests are for equality, so counts in between do nothing: for game1, 6 slides the banner
    // in, 7 passes silently and 8 completes the level.
    if (loads == r.firstThreshold) {
        rw::log::debug("win");
        rw::GameObject* banner = SceneLookup::find(world(), "BeforeComplete", type().name);
        rw::TweenRunner* tweens = engine().system<rw::TweenRunner>();
        if (banner && tweens)
            tweens->moveTo(*banner, {{"x", 0}, {"easeType", "easeOutQuad"}, {"time", 0.5f}, {"isLocal", true},
                                     {"oncomplete", "EnableTimeScale"}, {"oncompletetarget", gameObject()}});
        // Started even when the banner or the tween system is absent, so `before` still goes after
        // 1 s.
        startRoutine(DialogTimer());
    } else if (loads == r.fullCount) {
        MissionCalls::setFrozen(world(), "Harverest", true, type().name);
        MissionCalls::completeLevel(world(), type().name);
    }
}

rw::Routine LoadCountZone::DialogTimer() {
    co_await rw::waitSeconds(1);
    SceneLookup::setActive(world(), before, false, "before", type().name);
}

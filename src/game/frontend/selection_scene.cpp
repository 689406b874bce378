/*
 * Prepares a screen of eight level tiles and records which one is picked. On start the overlays of
 * unlocked levels are hidden, then each tile found by name is handed to the tween system. A pick
 * reads the stored lock flag again, so the overlay is just the visible side of the lock. Picking
 * loads no scene; it leaves level and mode in GameManager and hides the back button.
 */
#include "game/frontend/selection_scene.hpp"

#include "game/frontend/menu_services.hpp"
#include "game/state/app_constants.hpp"
#include "game/state/bool_prefs.hpp"
#include "game/state/game_manager.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/tween/tween_runner.hpp"

namespace {
constexpr const char* kWho = "SelectionScene";
}

void SelectionScene::describe(rw::TypeBuilder<SelectionScene>& t) {
    t.field("locked", &SelectionScene::locked)
        .field("loading", &SelectionScene::loading)
        .method("LoadNextlevel", &SelectionScene::LoadNextlevel)
        .method("BackBtnUp", &SelectionScene::BackBtnUp)
        .method("arrowmethod", &SelectionScene::arrowmethod)
        .needsObject("BackBtn");
    for (int n = 1; n <= kLevels; ++n) t.needsObject("Level" + std::to_string(n));
    t.check([](const SelectionScene& s, rw::ContractReport& report) {
        if (s.locked.size() != size_t(kLevels - 1))
            report.breach("locked needs " + std::to_string(kLevels - 1) + " overlays (levels 2 to 8), it has " +
                          std::to_string(s.locked.size()));
        for (size_t i = 0; i < s.locked.size(); ++i)
            if (!s.world().get(s.locked[i])) report.breach("locked[" + std::to_string(i) + "] is not set");
    });
}

bool SelectionScene::levelLocked(const rw::KeyValueStore& store, int level) {
    if (level < 1 || level > kLevels) return true;
    return BoolPrefs::get(store, AppConstants::levelLockedKey(level));
}

// Levels 1 to 4 take the columns from left to right and 5 to 8 repeat them: level 6 gives index 5
// % 4 = 1, so -0.7. The level must be at least 1, or the index turns negative.
float SelectionScene::tileTargetX(int level) {
    static constexpr float kColumns[] = {-2.14f, -0.7f, 0.75f, 2.2f};
    return kColumns[(level - 1) % 4];
}

void SelectionScene::start() {
    const rw::KeyValueStore& store = MenuServices::store(engine());
    for (int n = 2; n <= kLevels; ++n) {
        if (levelLocked(store, n) || size_t(n - 2) >= locked.size()) continue;
        if (rw::GameObject* overlay = world().get(locked[size_t(n - 2)])) overlay->setActive(false);
    }
    // Comes after the overlays, so the locks show correctly even without a tween system.
    rw::TweenRunner* tweens = engine().system<rw::TweenRunner>();
    if (!tweens) {
        rw::log::error("{}: the engine has no tween system; the tiles stay where they are", kWho);
        return;
    }
    for (int n = 1; n <= kLevels; ++n) {
        rw::GameObject* tile = world().find("Level" + std::to_string(n));
        if (!tile) {
            rw::log::error("{}: no active tile 'Level{}'", kWho, n);
            continue;
        }
        // The delay grows with the level, from 0.25 for tile 1 to 2 for tile 8, so the tiles set
        // off one after another.
        tweens->moveTo(
            *tile,
            {{"x", tileTargetX(n)}, {"time", 0.5f}, {"easetype", "easeOutElastic"}, {"delay", 0.25f * float(n)}});
    }
}

void SelectionScene::LoadNextlevel(int pNum) {
    if (levelLocked(MenuServices::store(engine()), pNum)) return;
    GameManager& gm = GameManager::Instance();
    gm.i_CurrentLevel = pNum;
    // A level picked here is a mission, even after free mode was played in this process.
    gm.i_GameMode = 1;
    if (rw::GameObject* back = world().find("BackBtn")) back->setActive(false);
}

void SelectionScene::BackBtnUp() { engine().scenes().loadScene(engine().scenes().activeIndex() - 1); }

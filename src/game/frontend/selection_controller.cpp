/*
 * Runs a level-select screen: it builds the button list from a container's children, opens as many
 * as the stored progress allows, and turns a pick into the current level and a scene load. The
 * order in start matters: the buttons are collected and disabled, then the open ones are enabled,
 * then Next is matched to the cleared pick flag. A pick writes level and mode to GameManager and
 * arms Next, which hands over to the Loading instance. From then on loadingIsActive holds off a
 * second load and the back key.
 */
#include "game/frontend/selection_controller.hpp"

#include <algorithm>

#include "game/frontend/loading.hpp"
#include "game/frontend/menu_services.hpp"
#include "game/frontend/scale_btn_effect.hpp"
#include "game/state/game_manager.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/store/key_value_store.hpp"
#include "platform/ui/ui_button.hpp"

namespace {
constexpr const char* kWho = "SelectionController";
}

void SelectionController::describe(rw::TypeBuilder<SelectionController>& t) {
    t.field("levelsRect", &SelectionController::levelsRect)
        .field("LevelContainer", &SelectionController::LevelContainer)
        .field("highlighterImg", &SelectionController::highlighterImg)
        .field("Next", &SelectionController::Next)
        .method("levelSetting", &SelectionController::levelSetting)
        .method("NextSceneBtn", &SelectionController::NextSceneBtn)
        .method("BackSceneBtn", &SelectionController::BackSceneBtn)
        .method("OnBtnClick", &SelectionController::OnBtnClick)
        .needsRef("levelsRect")
        .needsRef("LevelContainer")
        .needsRef("Next");
    // Checks what the code below relies on: child order defines the level numbers, highlighterImg
    // is indexed the same way, and a button's first child is taken as its lock icon. So child 0
    // has to pass 1 to levelSetting, child 1 has to pass 2, and so on.
    t.check([](const SelectionController& s, rw::ContractReport& report) {
        const rw::World& w = s.world();
        if (const rw::GameObject* next = w.get(s.Next)) {
            if (!next->getComponent<rw::UiButton>()) report.breach("Next '" + next->name() + "' has no UiButton");
            if (!next->getComponent<ScaleBtnEffect>())
                report.breach("Next '" + next->name() + "' has no ScaleBtnEffect");
        }
        const rw::GameObject* container = w.get(s.LevelContainer);
        if (!container) return;
        const auto& children = container->children();
        if (children.size() != s.highlighterImg.size())
            report.breach("LevelContainer has " + std::to_string(children.size()) + " buttons but highlighterImg " +
                          std::to_string(s.highlighterImg.size()) + " entries");
        for (size_t i = 0; i < children.size(); ++i) {
            const rw::GameObject* button = w.get(children[i]);
            if (!button) continue;
            const auto* ui = button->getComponent<rw::UiButton>();
            if (!ui)
                report.breach("level button '" + button->name() + "' has no UiButton");
            else if (ui->onClick == "levelSetting" && ui->onClickArg != int(i) + 1)
                report.breach("level button '" + button->name() + "' picks level " + std::to_string(ui->onClickArg) +
                              " but is button " + std::to_string(i + 1));
            if (button->children().empty()) report.breach("level button '" + button->name() + "' has no lock icon");
        }
    });
}

// With 8 buttons, a stored 0 opens 1, a stored 3 opens 4, and a stored 8 is clamped to 7 and opens
// 8; with no buttons the result is 0. The inner max keeps the upper bound from dropping below the
// lower one, which std::clamp does not allow.
int SelectionController::openButtonCount(int levelsUnlocked, int buttons) {
    // Level 1 is never locked, so even a corrupt (negative) count leaves it open.
    return std::clamp(levelsUnlocked, 0, std::max(buttons - 1, 0)) + (buttons > 0 ? 1 : 0);
}

void SelectionController::start() {
    GameManager::Instance().gameplay = false;
    MenuServices::keepScreenOn(engine());
    loadingIsActive = false;
    if (rw::GameObject* rect = world().get(levelsRect)) rect->setActive(true);
    LevelBtnArray();
    LevelsUnlocking();
    LevelBtnClicked = false;
    NextBtnIntractable();
}

void SelectionController::LevelBtnArray() {
    LevelButtons.clear();
    rw::GameObject* container = world().get(LevelContainer);
    if (!container) {
        rw::log::error("{}: LevelContainer is not set; no level can be picked", kWho);
        return;
    }
    for (rw::ObjectRef child : container->children()) {
        rw::GameObject* o = world().get(child);
        rw::UiButton* button = o ? o->getComponent<rw::UiButton>() : nullptr;
        if (button) button->interactable = false;
        // A child without a UiButton still gets an entry, so that index i keeps standing for level
        // i + 1.
        LevelButtons.emplace_back(button);
    }
    container->setActive(true);
}

// This only opens buttons and never locks one, so LevelBtnArray has to fill the list and disable
// them first.
void SelectionController::LevelsUnlocking() {
    const int stored = MenuServices::store(engine()).getInt(levelsUnlockedKey);
    const int open = openButtonCount(stored, int(LevelButtons.size()));
    for (int i = 0; i < open; ++i) {
        rw::UiButton* button = LevelButtons[size_t(i)].get();
        if (!button) continue;
        button->interactable = true;
        const auto& icons = button->gameObject().children();
        if (rw::GameObject* lock = icons.empty() ? nullptr : world().get(icons.front())) lock->setActive(false);
    }
}

// The button and its pulse follow the same flag, so this has to run again after each change of
// LevelBtnClicked.
void SelectionController::NextBtnIntractable() {
    rw::GameObject* next = world().get(Next);
    if (!next) return;
    if (auto* button = next->getComponent<rw::UiButton>()) button->interactable = LevelBtnClicked;
    if (auto* pulse = next->getComponent<ScaleBtnEffect>()) pulse->setEnabled(LevelBtnClicked);
}

// Clears the old highlight before setting the new one, so a change of pick leaves one lit; a
// number out of range, such as 0, leaves none.
void SelectionController::highlighterOn(int num) {
    for (rw::ObjectRef h : highlighterImg)
        if (rw::GameObject* o = world().get(h)) o->setActive(false);
    if (num >= 1 && size_t(num) <= highlighterImg.size())
        if (rw::GameObject* o = world().get(highlighterImg[size_t(num - 1)])) o->setActive(true);
}

void SelectionController::levelSetting(int levelNum) {
    if (levelNum < 1 || size_t(levelNum) > LevelButtons.size()) {
        rw::log::error("{}: no level {} to pick", kWho, levelNum);
        return;
    }
    // Only an open button reaches here; a call for a locked level (a script, a wrong binding) is refused.
    if (rw::UiButton* button = LevelButtons[size_t(levelNum - 1)].get(); button && !button->interactable) return;
    GameManager& gm = GameManager::Instance();
    gm.i_CurrentLevel = levelNum;
    // A level picked here is a mission, even after free mode was played in this process.
    gm.i_GameMode = 1;
    LevelBtnClicked = true;
    highlighterOn(levelNum);
    NextBtnIntractable();
    MenuServices::startSource(&SoundsManager::LevelBtnSound);
}

void SelectionController::NextSceneBtn() {
    OnBtnClick();
    if (loadingIsActive) return;  // one load at a time
    Loading* loading = Loading::instance.get();
    if (!loading) {
        rw::log::error("{}: no loading screen in the scene; the play scene cannot start", kWho);
        return;
    }
    // Set only once a Loading instance is found, so a press that fails leaves Next and the back
    // key usable. In this class only start clears it again.
    loadingIsActive = true;
    loading->LoadingScreen(kPlayScene, kTimeToLoad);
}

// Relies on the build order: the previous screen is the scene one index below the active one.
void SelectionController::BackSceneBtn() {
    OnBtnClick();
    engine().scenes().loadScene(engine().scenes().activeIndex() - 1);
}

void SelectionController::OnBtnClick() { MenuServices::startSource(&SoundsManager::ButtonSound); }

// The back key is polled each frame and ignored once a load has begun, so it cannot start a
// competing one.
void SelectionController::update() {
    if (!loadingIsActive && MenuServices::backHeld(engine())) BackSceneBtn();
}

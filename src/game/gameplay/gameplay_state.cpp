/*
 * Builds a list of name and value lines from the controller's flags and the dialogs on screen. The
 * class-wide flags come first, as they need no controller; the rest is read through the live
 * controller instance. Dialogs are gathered by name, then from its popup list, then the loading
 * panel, and filtered by isUp at the end. Nothing in the scene is changed.
 */
#include "game/gameplay/gameplay_state.hpp"

#include <algorithm>
#include <cmath>

#include "game/gameplay/game_controller.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/world.hpp"

namespace {
const char* text(bool b) { return b ? "true" : "false"; }

/// Up: active and resting where a dialog shows (local x 0; the sliding ones arrive there, the others stay).
bool isUp(const rw::GameObject& dialog) {
    // The tolerance absorbs rounding at the end of a slide: x 0.005 counts as arrived, x 3 does
    // not.
    return dialog.activeInHierarchy() && std::abs(dialog.localPosition().x) < 0.01f;
}
}  // namespace

StateLines gameplayStateLines(const rw::World& world) {
    StateLines out = {{"GameController.drilldown", text(GameController::drilldown)},
                      {"GameController.down1", text(GameController::down1)},
                      {"GameController.gameover", text(GameController::gameover)},
                      {"GameController.levelcomplet", text(GameController::levelcomplet)}};
    const GameController* c = GameController::instance.get();
    if (!c) return out;
    out.push_back({"GameController.ontime", text(c->ontime)});
    out.push_back({"GameController.gamover", text(c->gamover)});
    out.push_back({"GameController.gamecomplete", text(c->gamecomplete)});

    std::vector<const rw::GameObject*> dialogs;
    auto add = [&](const rw::GameObject* o) {
        // A dialog reached both by name and through popup is listed once, and a missing one is
        // skipped.
        if (o && std::find(dialogs.begin(), dialogs.end(), o) == dialogs.end()) dialogs.push_back(o);
    };
    for (const char* name : {GameController::kPauseDialog, GameController::kGameOverDialog,
                             GameController::kLevelCompleteDialog, GameController::kGameCompleteDialog, "CurrentMission"})
        add(world.findIncludingInactive(name));
    for (rw::ObjectRef ref : c->popup) add(world.get(ref));
    add(world.get(c->LoadingGO));
    for (const rw::GameObject* d : dialogs)
        if (isUp(*d)) out.push_back({"Dialog." + d->name(), "open"});
    return out;
}

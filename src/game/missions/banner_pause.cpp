/*
 * Pauses and resumes play through the gameplay controller, with the resume button's own active
 * flag serving as the record that play is waiting. EnableTimeScale turns the button on after
 * pausing, and Resume acts while it is on.
 */
#include "game/missions/banner_pause.hpp"

#include "game/gameplay/game_controller.hpp"
#include "game/gameplay/scene_lookup.hpp"
#include "platform/core/log.hpp"
#include "platform/core/world.hpp"

namespace {
constexpr const char* kWho = "BannerPause";
}

void BannerPause::describe(rw::TypeBuilder<BannerPause>& t) {
    t.field("resumeButton", &BannerPause::resumeButton);
    t.method("EnableTimeScale", &BannerPause::EnableTimeScale).method("Resume", &BannerPause::Resume);
    t.needsRef("resumeButton");
}

void BannerPause::EnableTimeScale() {
    GameController* controller = GameController::instance.get();
    if (!controller) {
        rw::log::error("{}: no gameplay controller to pause play", kWho);
        return;
    }
    if (controller->gamecomplete || controller->gamover) return;
    controller->EnableTimeScale();
    SceneLookup::setActive(world(), resumeButton, true, "resumeButton", kWho);
}

void BannerPause::Resume() {
    rw::GameObject* button = world().get(resumeButton);
    // A second press finds the button off and returns, so it cannot restart time that something
    // else has stopped since.
    if (!button || !button->activeSelf()) return;  // not waiting: nothing to resume
    button->setActive(false);
    if (GameController* controller = GameController::instance.get()) controller->DisableTimeScale();
}

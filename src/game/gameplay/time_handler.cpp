/*
 * Runs the level's countdown and writes it into the timer text. The time itself lives in
 * GameManager as separate minutes, seconds and hundredths, so other code can change it, as the
 * rewarded minute does. Each update borrows from the larger parts when the hundredths are used up,
 * subtracts the frame's time, tests for the end and then refreshes the text.
 */
#include "game/gameplay/time_handler.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "game/gameplay/scene_lookup.hpp"
#include "game/state/game_manager.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/sprites/sprite_label.hpp"
#include "platform/ui/ui_text.hpp"

namespace {
constexpr const char* kTimerText = "TimerText";
}

void TimeHandler::describe(rw::TypeBuilder<TimeHandler>& t) {
    t.needsObject(kTimerText);
    t.check([](const TimeHandler& h, rw::ContractReport& report) {
        const rw::GameObject* o = h.world().findIncludingInactive(kTimerText);
        if (o && !o->getComponent<rw::UiText>() && !o->getComponent<rw::SpriteLabel>())
            report.breach("'TimerText' has no text component (UiText or SpriteLabel)");
    });
}

void TimeHandler::start() {
    rw::log::debug("Timer Asigned");
    rw::GameObject* o = SceneLookup::find(world(), kTimerText, "TimeHandler");
    timer = o ? o->ref() : rw::ObjectRef{};
}

std::string TimeHandler::format(float minutes, float seconds, float hundredths) {
    // The hundredths step below zero in the frame before the seconds roll over; the player sees 0 there.
    auto shown = [](float part) { return part > 0 ? part : 0.f; };
    // The parts are not padded, and the hundredths are cut to a whole number: 37.9 shows as 37.
    return fmt::format("{}:{}:{}", shown(minutes), shown(seconds), std::max(int(hundredths), 0));
}

void TimeHandler::update() {
    GameManager& gm = GameManager::Instance();
    if (!gm.b_IsTimeEnable || gm.b_IsGameOver) return;
    // At 2 minutes, 0 seconds and 0 hundredths the borrow gives 1, 59 and 100; a frame of 0.02 s
    // then leaves 98 hundredths.
    if (gm.f_Miliseconds <= 0) {
        if (gm.f_Seconds <= 0) {
            gm.f_Munites -= 1;
            gm.f_Seconds = 59;
        } else {
            gm.f_Seconds -= 1;
        }
        gm.f_Miliseconds = 100;
    }
    gm.f_Miliseconds -= 100 * engine().time().deltaTime;
    // Tested after the subtraction, so a countdown in its last second stops here before the next
    // frame could borrow from zero minutes. There is no return, so the final figures are still
    // written.
    if (gm.f_Munites < 1 && gm.f_Seconds < 1 && gm.f_Miliseconds < 1) {
        gm.b_IsGameOver = true;
        gm.b_IsTimeEnable = false;
    }
    // Looked up only after the countdown has moved on: without a text object the time still runs
    // out.
    rw::GameObject* o = world().get(timer);
    if (!o) return;
    const std::string text = format(gm.f_Munites, gm.f_Seconds, gm.f_Miliseconds);
    if (auto* ui = o->getComponent<rw::UiText>())
        ui->setText(text);
    else if (auto* label = o->getComponent<rw::SpriteLabel>())
        label->text = text;
}

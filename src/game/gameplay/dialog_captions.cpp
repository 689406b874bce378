/*
 * Keeps two dialog labels in step with the countdown and level number held by GameManager. Each
 * update builds its text and hands it to setLabel(), which looks the label up anew and does
 * nothing if the object or its SpriteLabel is missing. The contract checks use checkLabel() to
 * report those same two cases, so a wrong reference shows up there and not during play.
 */
#include "game/gameplay/dialog_captions.hpp"

#include "game/gameplay/time_handler.hpp"
#include "game/state/game_manager.hpp"
#include "platform/core/world.hpp"
#include "platform/sprites/sprite_label.hpp"

namespace {
void setLabel(rw::World& world, rw::ObjectRef ref, const std::string& text) {
    if (rw::GameObject* o = world.get(ref))
        if (auto* label = o->getComponent<rw::SpriteLabel>()) label->text = text;
}

void checkLabel(const rw::Component& c, rw::ObjectRef ref, rw::ContractReport& report) {
    const rw::GameObject* o = c.world().get(ref);
    if (!o)
        report.breach("label names no object");
    else if (!o->getComponent<rw::SpriteLabel>())
        report.breach("label '" + o->name() + "' has no SpriteLabel");
}

// A part counts as spent below 1, not only at 0: minutes 0, seconds 0.5 is out of time, seconds 1
// is not.
bool countdownRanOut(const GameManager& gm) { return gm.f_Munites < 1 && gm.f_Seconds < 1 && gm.f_Miliseconds < 1; }
}  // namespace

void GameOverReason::describe(rw::TypeBuilder<GameOverReason>& t) {
    t.field("label", &GameOverReason::label)
        .field("timeText", &GameOverReason::timeText)
        .field("levelTexts", &GameOverReason::levelTexts)
        .field("otherText", &GameOverReason::otherText);
    t.check([](const GameOverReason& r, rw::ContractReport& report) { checkLabel(r, r.label, report); });
}

std::string GameOverReason::reason(int level, bool timeRanOut) const {
    if (timeRanOut) return timeText;
    // Levels count from 1, the list from 0: with three texts, level 3 reads entry 2 and level 4
    // falls through to `otherText`, as an empty entry does. Testing `level >= 1` first keeps zero
    // and negative levels from turning into huge unsigned indices.
    if (level >= 1 && size_t(level) <= levelTexts.size() && !levelTexts[size_t(level - 1)].empty())
        return levelTexts[size_t(level - 1)];
    return otherText;
}

void GameOverReason::update() {
    const GameManager& gm = GameManager::Instance();
    setLabel(world(), label, reason(gm.i_CurrentLevel, countdownRanOut(gm)));
}

void TimeLeftCaption::describe(rw::TypeBuilder<TimeLeftCaption>& t) {
    t.field("label", &TimeLeftCaption::label).field("prefix", &TimeLeftCaption::prefix);
    t.check([](const TimeLeftCaption& c, rw::ContractReport& report) { checkLabel(c, c.label, report); });
}

void TimeLeftCaption::update() {
    const GameManager& gm = GameManager::Instance();
    setLabel(world(), label, prefix + TimeHandler::format(gm.f_Munites, gm.f_Seconds, gm.f_Miliseconds));
}

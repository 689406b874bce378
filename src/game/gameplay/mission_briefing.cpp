/*
 * Writes the current level's text into the mission panel's labels, one line per label. The level
 * number comes from GameManager; start fills the labels once, and update fills them again when
 * that number differs from the one last shown.
 */
#include "game/gameplay/mission_briefing.hpp"

#include "game/state/game_manager.hpp"
#include "platform/core/world.hpp"
#include "platform/sprites/sprite_label.hpp"

void MissionBriefing::describe(rw::TypeBuilder<MissionBriefing>& t) {
    t.field("labels", &MissionBriefing::labels).field("levelTexts", &MissionBriefing::levelTexts);
    t.check([](const MissionBriefing& b, rw::ContractReport& report) {
        for (rw::ObjectRef ref : b.labels) {
            const rw::GameObject* o = b.world().get(ref);
            if (o && !o->getComponent<rw::SpriteLabel>())
                report.breach("labels: '" + o->name() + "' has no SpriteLabel");
        }
        // Levels count from 1 and the texts from 0, hence the i + 1. Lines beyond the last label
        // would be dropped by show, so they are reported here.
        for (size_t i = 0; i < b.levelTexts.size(); ++i)
            if (b.linesOf(int(i) + 1).size() > b.labels.size())
                report.breach("levelTexts[" + std::to_string(i) + "] has more lines than there are labels");
    });
}

// Splits at each " / ": in "Dig / Load" the separator is found at 3, the next line starts at 6,
// and the result is "Dig" and "Load". An empty text still gives one empty line.
std::vector<std::string> MissionBriefing::linesOf(int level) const {
    std::vector<std::string> out;
    // Level 0 must stop here, as level - 1 would wrap to a huge index.
    if (level < 1 || size_t(level) > levelTexts.size()) return out;
    const std::string& text = levelTexts[size_t(level - 1)];
    size_t from = 0;
    for (size_t at; (at = text.find(" / ", from)) != std::string::npos; from = at + 3) out.push_back(text.substr(from, at - from));
    out.push_back(text.substr(from));
    return out;
}

void MissionBriefing::start() { show(GameManager::Instance().i_CurrentLevel); }

// The level is set before the play scene loads, but a replay of another level reuses nothing: following it
// each frame costs one comparison.
void MissionBriefing::update() {
    const int level = GameManager::Instance().i_CurrentLevel;
    if (level != m_shown) show(level);
}

void MissionBriefing::show(int level) {
    const std::vector<std::string> lines = linesOf(level);
    // Goes through all labels, not just the lines, so a shorter text clears what a longer one left
    // behind.
    for (size_t i = 0; i < labels.size(); ++i)
        if (rw::GameObject* o = world().get(labels[i]))
            if (auto* label = o->getComponent<rw::SpriteLabel>()) label->text = i < lines.size() ? lines[i] : "";
    m_shown = level;
}

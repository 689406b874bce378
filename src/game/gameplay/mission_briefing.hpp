#pragma once
// The mission panel's words: what to drive, where, and which buttons, in lines written per level in the scene,
// shown under the level's picture whenever the panel is up.
#include <string>
#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/object_ref.hpp"

class MissionBriefing : public rw::Component {
    RW_COMPONENT(MissionBriefing)

public:
    static void describe(rw::TypeBuilder<MissionBriefing>& t);

    std::vector<rw::ObjectRef> labels;      ///< the panel's text lines, top to bottom
    std::vector<std::string> levelTexts;    ///< one per level from level 1; lines split at " / "

    void start() override;
    void update() override;

    /// The lines of `level`'s text; empty for a level with none.
    std::vector<std::string> linesOf(int level) const;

private:
    void show(int level);
    int m_shown = 0;
};

#pragma once
// Captions of the level-end dialogs that the player reads at a glance: why the level was lost, and how much
// of the countdown was left at the win. Each writes its label whenever its dialog is up.
#include <string>
#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/object_ref.hpp"

class GameOverReason : public rw::Component {
    RW_COMPONENT(GameOverReason)

public:
    static void describe(rw::TypeBuilder<GameOverReason>& t);

    rw::ObjectRef label;
    std::string timeText = "TIME RAN OUT";
    std::vector<std::string> levelTexts;  ///< why a level ends early, from level 1; empty: `otherText`
    std::string otherText = "THE MISSION FAILED";

    void update() override;
    /// The caption for `level` when the countdown has (or has not) run out.
    std::string reason(int level, bool timeRanOut) const;
};

class TimeLeftCaption : public rw::Component {
    RW_COMPONENT(TimeLeftCaption)

public:
    static void describe(rw::TypeBuilder<TimeLeftCaption>& t);

    rw::ObjectRef label;
    std::string prefix = "TIME LEFT ";

    void update() override;
};

#pragma once
// The scene labels "tag1" ... "tag7" pop up once per run of the game, half a second after the first scene that
// carries this component starts; when each has grown, `hidetags` shrinks "tag1" ... "tag8" away 10 s later.
// The eighth label is only ever shrunk: a scene may give it one to start shown and leave with the others.
// Whether it has run lives in the game state record (`firsttimetag`), so a reloaded scene keeps its labels
// hidden.
#include "platform/core/component.hpp"

class tagScrript : public rw::Component {
    RW_COMPONENT(tagScrript)
public:
    static void describe(rw::TypeBuilder<tagScrript>& t);

    static constexpr int kShown = 7;   ///< labels popped up: "tag1" to "tag7"
    static constexpr int kHidden = 8;  ///< labels shrunk away: "tag1" to "tag8"
    static constexpr float kGrowDelay = 0.5f, kHideDelay = 10;

    void update() override;
    /// The completion of each pop-up: shrinks all the labels after the hide delay (repeats are ignored).
    void hidetags();
};

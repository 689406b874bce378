#pragma once
// The bot behind --autoplay: it plays the shipped walkthroughs (content/walkthroughs/) through the input layer,
// one after another, exactly as a player's hands would, and judges the run at its end.
#include <string>
#include <vector>

#include "app/input_script.hpp"

namespace app {

/// How long a run took: in the game's clock (stopped while the time scale is 0), in a player's seconds at the
/// window's pace (every frame's step), and on this machine's clock.
struct RunFigures {
    double gameSeconds = 0;
    double realSeconds = 0;
    uint64_t frames = 0;
    double wallSeconds = 0;
};

class Autoplay {
public:
    /// `--autoplay --level N`: level N's walkthrough. `--autoplay --from-menu --levels N`: the menu's first-run
    /// questions, then levels 1..N picked on the selection screen, each played and left through its
    /// level-complete dialog, ending on the selection with the next level open. Fails when a walkthrough is
    /// missing or broken.
    static rw::Result<Autoplay> plan(const std::string& contentRoot, int level, bool fromMenu, int levels);

    /// Plays on, a frame at a time; Done once the last script has ended.
    InputScript::Status step(rw::Engine& engine, rw::InputState& input, const StateQuery& state);
    /// The one line that ends the run: the summary on success, what went wrong otherwise.
    std::string verdict(const StateLines& state, const RunFigures& figures) const;
    bool succeeded(const StateLines& state) const;

private:
    std::vector<InputScript> m_scripts;
    size_t m_current = 0;
    std::string m_error;
    std::string m_what;  ///< "level 3" or "levels 1-2 from the menu"
    bool m_fromMenu = false;
};

}  // namespace app

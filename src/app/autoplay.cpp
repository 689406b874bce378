/*
 * Builds a queue of input scripts and plays it through the engine, then judges the outcome. plan
 * loads or generates every script up front, so a missing or broken one is reported before the
 * first frame. step advances the current script by one frame per call, and the index it moves,
 * with any error it keeps, is what succeeded and verdict later read. Those two also need the state
 * lines taken at the end of the run.
 */
#include "app/autoplay.hpp"

#include <filesystem>

#include <fmt/core.h>

namespace app {

namespace {

std::string walkthroughPath(const std::string& root, const std::string& name) {
    return (std::filesystem::path(root) / "walkthroughs" / (name + ".yaml")).string();
}

rw::Result<InputScript> loadWalkthrough(const std::string& root, const std::string& name) {
    const std::string path = walkthroughPath(root, name);
    if (!std::filesystem::exists(path)) return rw::Failure{"no walkthrough yet: " + path};
    return InputScript::load(path);
}

// Picks level n on the selection screen and waits for its play scene.
std::string pickLevelSteps(int n) {
    // Doubled braces come out as single ones in fmt, giving YAML maps. For n = 3 the first lines
    // read "- click: Level3Btn" and "- expect: {GameManager.i_CurrentLevel: 3}".
    return fmt::format(
        "- click: Level{0}Btn\n- expect: {{GameManager.i_CurrentLevel: {0}}}\n- click: NextBtn\n"
        "- wait_until: {{state: {{Scene.active: Gameplay}}, timeout: 10}}\n",
        n);
}

// The first match wins. A missing name gives an empty string, so comparing the result with "true"
// or "open" simply fails.
std::string valueOf(const StateLines& state, const std::string& name) {
    for (const auto& [key, value] : state)
        if (key == name) return value;
    return {};
}

}  // namespace

// With fromMenu the level argument is ignored, otherwise levels is. From the menu, levels = 2
// queues eight scripts: the opening one, three for each level, and the check that level 3 is open.
// With levels = 8 that last check is left out, as no level follows.
rw::Result<Autoplay> Autoplay::plan(const std::string& root, int level, bool fromMenu, int levels) {
    Autoplay a;
    a.m_fromMenu = fromMenu;
    std::string error;
    // Keeps the failure's text in error, which each caller below wraps in its own return.
    auto add = [&](rw::Result<InputScript> script) {
        if (!script) {
            error = script.error();
            return false;
        }
        a.m_scripts.push_back(std::move(*script));
        return true;
    };
    if (!fromMenu) {
        a.m_what = fmt::format("level {}", level);
        if (!add(loadWalkthrough(root, fmt::format("level{}", level)))) return rw::Failure{error};
        return a;
    }
    a.m_what = levels == 1 ? "level 1 from the menu" : fmt::format("levels 1-{} from the menu", levels);
    if (!add(loadWalkthrough(root, "from_menu"))) return rw::Failure{error};
    for (int n = 1; n <= levels; ++n) {
        if (!add(InputScript::parse(pickLevelSteps(n), fmt::format("(pick level {})", n)))) return rw::Failure{error};
        if (!add(loadWalkthrough(root, fmt::format("level{}", n)))) return rw::Failure{error};
        if (!add(loadWalkthrough(root, "back_to_selection"))) return rw::Failure{error};
    }
    // A locked button takes no click, so this fails unless the level after the last one played is open.
    if (levels < 8 && !add(InputScript::parse(fmt::format("- click: Level{}Btn\n", levels + 1), "(next level open)")))
        return rw::Failure{error};
    return a;
}

InputScript::Status Autoplay::step(rw::Engine& engine, rw::InputState& input,
                                   const StateQuery& state) {
    while (m_current < m_scripts.size()) {
        InputScript& script = m_scripts[m_current];
        const InputScript::Status s = script.step(engine, input, state);
        if (s == InputScript::Status::Running) return s;
        if (s == InputScript::Status::Failed) {
            // The index stays on the failed script, so the run counts as unfinished as well as
            // failed.
            m_error = script.error();
            return s;
        }
        // The next script gets its first step on the next call, hence in a later frame. Only the
        // end of the last script returns Done at once.
        ++m_current;
        return m_current == m_scripts.size() ? InputScript::Status::Done : InputScript::Status::Running;
    }
    return InputScript::Status::Done;
}

bool Autoplay::succeeded(const StateLines& state) const {
    if (!m_error.empty() || m_current < m_scripts.size()) return false;
    // From the menu the scripts' own expectations are the judge, since the run ends back on the
    // selection screen. A single level must also show the game's completion flag.
    return m_fromMenu || valueOf(state, "GameController.gamecomplete") == "true";
}

std::string Autoplay::verdict(const StateLines& state, const RunFigures& run) const {
    const std::string figures = fmt::format("{:.1f} s game time, {:.1f} s real time, {} frames, {:.4f} s wall",
                                            run.gameSeconds, run.realSeconds, run.frames, run.wallSeconds);
    if (succeeded(state)) return fmt::format("{} complete: {}", m_what, figures);
    std::string why;
    // The most specific cause comes first: a game over usually leaves the script unfinished too,
    // and would otherwise be reported as a mere early stop. The final case arises only for a
    // single level, because a menu run with all its scripts done has succeeded.
    if (!m_error.empty())
        why = m_error;
    else if (valueOf(state, "Dialog.GameOverDialog") == "open")
        why = "game over";
    else if (m_current < m_scripts.size())
        why = "stopped before the walkthrough ended";
    else
        why = "the walkthrough ended with the level not complete";
    return fmt::format("{} not complete ({}): {}", m_what, figures, why);
}

}  // namespace app

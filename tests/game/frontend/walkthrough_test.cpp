// The from-menu walkthrough scripts (content/walkthroughs/from_menu.yaml and back_to_selection.yaml) played by
// the game's script player, through the real input layer, on the shipped scenes: the first run's questions,
// Play, a level picked and loaded, a level won (by the controller's own call: the level's walkthrough is the
// missions' part), back to the menu and to the selection, where the next level takes a click.
#include "app/input_script.hpp"
#include "app/state_dump.hpp"
#include "frontend_fixture.hpp"

namespace fronttest {
namespace {

/// Plays a script to its end, a frame at a time; the script's error when it fails, or when it takes longer
/// than `limit` seconds of real time.
std::string play(Game& g, const app::InputScript& script, double limit = 120) {
    app::InputScript s = script;
    g.input.screenWidth = 320;
    g.input.screenHeight = 180;
    for (double t = 0; t < limit; t += kFrame) {
        g.input.beginFrame();
        const auto status = s.step(g.engine, g.input, app::stateQuery(g.engine));
        if (status == app::InputScript::Status::Failed) return s.error();
        if (status == app::InputScript::Status::Done) return "";
        g.screen().setInput(app::screenInputOf(g.input));
        g.frame();
    }
    return "the script did not end within " + std::to_string(limit) + " s";
}

app::InputScript script(const std::string& file) {
    auto s = app::InputScript::load(contentRoot() + "/walkthroughs/" + file);
    if (!s) throw std::runtime_error(s.error());
    return *s;
}

app::InputScript steps(const std::string& text) {
    auto s = app::InputScript::parse(text, "steps");
    if (!s) throw std::runtime_error(s.error());
    return *s;
}

/// What the autoplay runs before a level's own walkthrough.
std::string pickLevel(int n) {
    const std::string level = std::to_string(n);
    return "- click: Level" + level + "Btn\n- expect: {GameManager.i_CurrentLevel: " + level +
           "}\n- click: NextBtn\n- wait_until: {state: {Scene.active: Gameplay}, timeout: 10}\n";
}

TEST(FromMenuWalkthrough, PlaysFromTheFirstRunToTheNextLevelOpen) {
    Game g;
    g.useContentScenes();
    auto list = g.engine.scenes().buildList();
    if (!g.engine.scenes().entry(2)) list.push_back({2, "Gameplay", contentRoot() + "/scenes/Gameplay.yaml"});
    g.engine.scenes().setBuildList(list);
    g.open(0);

    ASSERT_EQ(play(g, script("from_menu.yaml")), "");
    EXPECT_EQ(play(g, steps("- click: {name: Level2Btn, timeout: 0.5}\n")),
              "steps:1: no visible, clickable button 'Level2Btn' (timed out after 0.5 s)")
        << "level 2 is locked on a first run";
    ASSERT_EQ(play(g, steps(pickLevel(1))), "");
    ASSERT_EQ(g.sceneName(), "Gameplay");

    g.seconds(1);
    GameController::instance->ShowLevelCompleteDialog();  // the level's last stage
    ASSERT_EQ(play(g, script("back_to_selection.yaml")), "");
    EXPECT_EQ(play(g, steps("- click: Level2Btn\n- expect: {GameManager.i_CurrentLevel: 2}\n")), "");
}

}  // namespace
}  // namespace fronttest

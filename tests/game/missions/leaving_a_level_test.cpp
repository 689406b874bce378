// Every way into a level from another play of the play scene, on the real scene with the 2D screen: Replay from
// the pause dialog, Next from the level-complete dialog, Menu and then the level picked again. The player keeps
// tapping all over the screen from the moment they leave until the old scene is gone, the loading screen and
// the next-level overlay included, while the level's walkthrough (content/walkthroughs/) already waits for the
// new mission panel. Nothing under the loading screen may take those presses, and the level must play to its end.
#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "platform/content/content_root.hpp"
#include "walkthrough_player.hpp"

namespace {

enum class Way { Replay, Next, Menu };

struct Case {
    int level;  ///< the level played after leaving
    Way way;
};

std::string describe(const Case& c) {
    const char* way = c.way == Way::Replay ? "Replay" : c.way == Way::Next ? "Next" : "Menu";
    return std::string(way) + "IntoLevel" + std::to_string(c.level);
}
std::string nameOf(const testing::TestParamInfo<Case>& info) { return describe(info.param); }
void PrintTo(const Case& c, std::ostream* out) { *out << describe(c); }

app::InputScript parse(const std::string& text) {
    auto script = app::InputScript::parse(text, "leave.yaml");
    if (!script) throw std::runtime_error(script.error());
    return *script;
}

/// How the player leaves the level they are in, by the buttons on the screen.
std::string leavingSteps(Way way) {
    switch (way) {
    case Way::Replay: return "- click: PauseBtn\n- wait: 0.7\n- click: ReplayBtn\n";
    case Way::Menu: return "- click: PauseBtn\n- wait: 0.7\n- click: MenuBtn\n";
    case Way::Next: return "- wait: 1\n- click: {handler: NextLevelBtnUp}\n";
    }
    return {};
}

/// Taps one point a frame, in turn across the whole screen and on every button the old scene drew.
struct Tapper {
    explicit Tapper(rw::Vec2 screen) {
        for (int j = 0; j < 6; ++j)
            for (int i = 0; i < 10; ++i)
                points.push_back({(float(i) + 0.5f) * screen.x / 10, (float(j) + 0.5f) * screen.y / 6});
    }
    void learn(const rw::PointerRouter& router, rw::Vec2 screen) {
        for (const rw::HitTarget& t : router.targets()) {
            const rw::Vec2 c = glm::clamp(t.rect.center(), rw::Vec2(0), screen - rw::Vec2(1));
            if (t.receiver && std::find(points.begin(), points.end(), c) == points.end()) points.push_back(c);
        }
    }
    rw::PointerSample next() { return {kFinger, points[m_next++ % points.size()], true, true}; }

    static constexpr int kFinger = 9;
    std::vector<rw::Vec2> points;

private:
    size_t m_next = 0;
};

class LeavingALevel : public testing::TestWithParam<Case> {};

TEST_P(LeavingALevel, WithPressesDuringTheLoadingScreenTheLevelAfterPlaysToItsEnd) {
    const Case c = GetParam();
    const int first = c.way == Way::Next ? c.level - 1 : c.level;
    playtest::PlayScene s({first, 1, 1, true});
    missiontest::ScriptPlayer player(s);
    rw::Screen2D& screen = *s.engine.system<rw::Screen2D>();
    const app::StateQuery state = app::stateQuery(s.engine);
    Tapper tapper(screen.screenSize());

    // Into play, and out again by the level's own buttons.
    app::InputScript start = parse("- click: {handler: okbtn}\n- wait: 0.6\n");
    ASSERT_EQ(player.play(start, 5, [] {}), app::InputScript::Status::Done) << start.error();
    tapper.learn(screen.pointers(), screen.screenSize());
    if (c.way == Way::Next) s.press("ShowLevelCompleteDialog");  // how the level was won is not the point here
    app::InputScript leave = parse(leavingSteps(c.way));
    const rw::Weak<GameController> old = &s.controller();
    size_t logBefore = 0;
    ASSERT_EQ(player.play(leave, 5,
                          [&] {
                              tapper.learn(screen.pointers(), screen.screenSize());
                              logBefore = s.log.lines().size();
                          }),
              app::InputScript::Status::Done)
        << leave.error();

    // The walkthrough starts at once; the player taps on until the old scene is gone.
    app::InputScript walkthrough =
        missiontest::loadScript(rw::findContentRoot() + "/walkthroughs/level" + std::to_string(c.level) + ".yaml");
    std::vector<std::string> heardUnderTheLoadingScreen;
    bool pickedAgain = c.way != Way::Menu;
    int gameOverFrames = 0;
    app::InputScript::Status status = app::InputScript::Status::Running;
    for (double t = 0; t < 300 && status == app::InputScript::Status::Running; t += playtest::kFrame) {
        player.input.beginFrame();
        status = walkthrough.step(s.engine, player.input, state);
        rw::ScreenInput in = app::screenInputOf(player.input);
        if (old) in.pointers.push_back(tapper.next());
        screen.setInput(in);
        s.engine.frame(playtest::kFrame);
        if (old) {
            const auto lines = s.log.lines();
            for (size_t i = logBefore; i < lines.size(); ++i)
                if (lines[i].rfind("error:", 0) == 0 || lines[i] == "info: Disable Dialog")
                    heardUnderTheLoadingScreen.push_back(lines[i]);
            logBefore = lines.size();
        }
        // Back on the menu, the level is picked again, as the level selection starts it.
        if (!pickedAgain && s.engine.scenes().activeName() == "MainMenu") {
            pickedAgain = true;
            s.gm().i_CurrentLevel = c.level;
            s.engine.scenes().loadScene(2);
        }
        if (GameController* now = GameController::instance.get()) gameOverFrames += now->gamover ? 1 : 0;
    }
    EXPECT_TRUE(heardUnderTheLoadingScreen.empty()) << heardUnderTheLoadingScreen.front();
    ASSERT_EQ(status, app::InputScript::Status::Done) << walkthrough.error();
    ASSERT_NE(GameController::instance.get(), nullptr);
    EXPECT_NE(GameController::instance.get(), old.get());
    EXPECT_EQ(s.gm().i_CurrentLevel, c.level);
    EXPECT_TRUE(s.controller().gamecomplete);
    EXPECT_EQ(gameOverFrames, 0);
}

std::vector<Case> allWays() {
    std::vector<Case> cases;
    for (int level = 1; level <= 8; ++level) {
        cases.push_back({level, Way::Replay});
        if (level > 1) cases.push_back({level, Way::Next});
        cases.push_back({level, Way::Menu});
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, LeavingALevel, testing::ValuesIn(allWays()), nameOf);

}  // namespace

// The play scene against what its components expect of it, as `--check-scenes` checks it.
#include <fstream>
#include <sstream>

#include "platform/content/scene_checker.hpp"
#include "play_scene_fixture.hpp"

namespace {

// Runs the scene checker on one file. The local engine only lends its registered component types
// and must live until the call returns; the callback sets up the engine it receives in the same
// way.
std::vector<std::string> check(const std::string& path) {
    rw::Engine types;
    playtest::setUpPlayEngine(types, false);
    return rw::checkScenes({{2, "Gameplay", path}}, types.types(), [](rw::Engine& e) {
        playtest::setUpPlayEngine(e, false);
    });
}

TEST(PlaySceneContent, MeetsEveryComponentsContract) {
    const auto breaches = check(playtest::playScenePath());
    for (const auto& b : breaches) ADD_FAILURE() << b;
}

TEST(PlaySceneContent, AMissingObjectOrReferenceIsReportedAtItsLine) {
    std::ifstream in(playtest::playScenePath());
    std::stringstream text;
    text << in.rdbuf();
    std::string scene = text.str();
    // Rename the pause button and clear the countdown group's reference.
    const auto rename = scene.find("name: PauseBtn");
    ASSERT_NE(rename, std::string::npos);
    // Both edits work on exact lengths: this text is 14 characters and the timer entry below is
    // 27. Neither adds or removes a line break, so line numbers stay those of the shipped scene.
    scene.replace(rename, 14, "name: PauseBtm");
    const auto timer = scene.find("timer: tk2dCamera/Hud/Timer");
    ASSERT_NE(timer, std::string::npos);
    scene.replace(timer, 27, "timer: ~");
    rw::test::TempDir content;
    // The temporary folder repeats the content layout, with prefabs beside scenes, so that the two
    // edits are the breaches to look for and not absent prefabs.
    std::filesystem::copy(std::filesystem::path(playtest::playScenePath()).parent_path() / ".." / "prefabs",
                          content.path() / "prefabs", std::filesystem::copy_options::recursive);
    const std::string path = content.write("scenes/Gameplay.yaml", scene);
    const auto breaches = check(path);
    auto has = [&](const std::string& part) {
        for (const auto& b : breaches)
            if (b.find(part) != std::string::npos) return true;
        return false;
    };
    const auto entry = scene.find("- type: GameController");
    const std::string line = std::to_string(std::count(scene.begin(), scene.begin() + long(entry), '\n') + 1);
    const std::string at = "Gameplay.yaml:" + line + ": GameController on 'GamePlay': ";
    EXPECT_TRUE(has(at + "needs an object named 'PauseBtn'")) << ::testing::PrintToString(breaches);
    EXPECT_TRUE(has("'timer'")) << ::testing::PrintToString(breaches);
}

}  // namespace

// The build list file and where the content folder is found.
#include <gtest/gtest.h>

#include "platform/content/content.hpp"
#include "support/temp_dir.hpp"

using namespace rw;
using namespace rw::test;

namespace {

TEST(BuildList, ReadsEntriesWithPathsBesideTheList) {
    TempDir dir;
    const std::string list = dir.write("scenes/build.yaml", R"(scenes:
  - {index: 0, name: MainMenu, file: MainMenu.yaml}
  - index: 2
    name: Level1
    file: levels/../Level1.yaml
)");
    // TempDir's write gives back the full path, so this also pins where the list lives under a
    // content root: scenes/build.yaml.
    EXPECT_EQ(list, buildListPath(dir.root()));
    const auto read = readBuildList(list);
    ASSERT_TRUE(read) << read.error();
    const std::vector<SceneEntry>& entries = *read;
    // Indices may leave gaps: 0 and 2 are both kept as written. The second entry also covers the
    // block style of YAML.
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].index, 0);
    EXPECT_EQ(entries[0].name, "MainMenu");
    EXPECT_EQ(entries[0].path, dir.path("scenes/MainMenu.yaml"));
    EXPECT_EQ(entries[1].index, 2);
    EXPECT_EQ(entries[1].name, "Level1");
    // File names are taken from the list's own folder and the path is tidied:
    // scenes/levels/../Level1.yaml becomes scenes/Level1.yaml, though the test makes no levels
    // folder.
    EXPECT_EQ(entries[1].path, dir.path("scenes/Level1.yaml"));
}

TEST(BuildList, FaultsNameTheLine) {
    struct Case {
        const char* text;
        int line;
        const char* message;
    };
    const Case cases[] = {
        {"scenes:\n  - {index: 0, name: A, file: a.yaml}\n  - {index: 0, name: B, file: b.yaml}\n", 3,
         "index 0 is already 'A'"},
        {"scenes:\n  - {index: 0, name: A, file: a.yaml}\n  - {index: 1, name: A, file: b.yaml}\n", 3,
         "scene 'A' is already index 0"},
        {"scenes:\n  - {index: 0, name: A}\n", 2, "scene entry has no 'file'"},
        {"scenes:\n  - {index: -1, name: A, file: a.yaml}\n", 2, "index -1 is negative"},
        {"scenes:\n  - {index: first, name: A, file: a.yaml}\n", 2, "index: expected int, found string 'first'"},
        {"scenes:\n  - {index: 0, name: A, fil: a.yaml}\n", 2,
         "unknown key 'fil' of a scene entry (did you mean 'file'?)"},
        {"- a.yaml\n", 1, "expected a map with 'scenes', found a list of 1 item"},
        {"{}\n", 1, "the build list has no 'scenes'"},
    };
    for (const Case& c : cases) {
        TempDir dir;
        const std::string list = dir.write("scenes/build.yaml", c.text);
        const auto read = readBuildList(list);
        EXPECT_FALSE(read) << "accepted: " << c.text;
        // The whole text is compared, path and line included, so a change of wording in the reader
        // has to be made here too.
        EXPECT_EQ(read.error(), list + ":" + std::to_string(c.line) + ": " + c.message);
    }
}

TEST(ContentRoot, EnvironmentThenInstalledThenBesideTheProgramThenTheSourceTree) {
    TempDir dir;
    dir.write("game/content/scenes/build.yaml", "scenes: []\n");
    const std::string exeDir = dir.path("game/build/dev/src/app");
    std::filesystem::create_directories(exeDir);
    std::filesystem::create_directories(dir.path("lonely/bin"));
    // Installed layouts: one under /usr-like prefixes, one staged inside the source tree above.
    dir.write("usr/share/games/roadwright/scenes/build.yaml", "scenes: []\n");
    std::filesystem::create_directories(dir.path("usr/games"));
    std::filesystem::create_directories(dir.path("usr/bin"));
    dir.write("game/build/stage/share/games/roadwright/scenes/build.yaml", "scenes: []\n");
    std::filesystem::create_directories(dir.path("game/build/stage/games"));
    // A share/ folder without the game's build list is someone else's.
    std::filesystem::create_directories(dir.path("other/share/games/roadwright/scenes"));
    // The scenes folder above is left empty, so a program here must fall through to the built-in
    // path.
    std::filesystem::create_directories(dir.path("other/games"));
    struct Case {
        const char* env;
        std::string exeDir;
        std::string expected;
    };
    // A non-empty environment value wins without having to exist, and an empty one counts as
    // unset. Otherwise the folders are tried from the program's own upwards: from
    // game/build/dev/src/app it takes four steps up to reach game/content. The staged program
    // finds its own share folder first, although game/content also lies above it. An empty program
    // folder leaves only the built-in path.
    const Case cases[] = {
        {"/somewhere/content", exeDir, "/somewhere/content"},
        {"/somewhere/content", dir.path("usr/games"), "/somewhere/content"},
        {"", exeDir, dir.path("game/content")},
        {nullptr, exeDir, dir.path("game/content")},
        {nullptr, dir.path("game"), dir.path("game/content")},
        {nullptr, dir.path("usr/games"), dir.path("usr/share/games/roadwright")},
        {nullptr, dir.path("usr/bin"), dir.path("usr/share/games/roadwright")},
        {nullptr, dir.path("game/build/stage/games"), dir.path("game/build/stage/share/games/roadwright")},
        {nullptr, dir.path("other/games"), "/built/in"},
        {nullptr, dir.path("lonely/bin"), "/built/in"},
        {nullptr, "", "/built/in"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(locateContentRoot(c.env, c.exeDir, "/built/in"), c.expected)
            << (c.env ? c.env : "(no env)") << " " << c.exeDir;
}

}  // namespace

// The player's window settings file: first run, bad values, where it lives, and what a windowed run writes back.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/video_loop.hpp"
#include "app/window_settings.hpp"
#include "support/temp_dir.hpp"

namespace {

using app::WindowSettings;
using rw::test::TempDir;

// Runs the settings code on files in temporary folders and compares the settings returned, the
// lines added to `reports` and the file's text afterwards, which readFile() fetches whole, or as
// an empty string if the file cannot be opened. The first tests cover load(), the next one where
// the file lives, and the last two useWindowSettings(), which fills the video options and may
// leave an onClose that saves the window.
std::string readFile(const std::string& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(WindowSettings, AFirstRunWritesTheDefaultsThatReadBackUnchanged) {
    TempDir dir;
    const std::string path = dir.path("config/roadwright/settings.yaml");  // the folders do not exist yet
    std::vector<std::string> reports;
    EXPECT_EQ(WindowSettings::load(path, reports), WindowSettings{});
    // reports.front() is evaluated just when the check fails, so it is not reached on an empty
    // list.
    EXPECT_TRUE(reports.empty()) << reports.front();
    const std::string written = readFile(path);
    EXPECT_NE(written.find("width: 1280\nheight: 720\nfullscreen: false\n"), std::string::npos) << written;
    EXPECT_EQ(WindowSettings::load(path, reports), WindowSettings{});
    EXPECT_TRUE(reports.empty());
    EXPECT_FALSE(std::filesystem::exists(path + ".new"));
}

TEST(WindowSettings, EachBadValueIsOneLineAndFallsBackAlone) {
    struct Case {
        const char* text;
        WindowSettings expected;
        std::vector<std::string> reports;  // after "FILE:"
    };
    // A good value survives a bad neighbour: height 900 is kept beside "wide", and width 1600
    // beside a height of 100. That height is below 240 and becomes the default 720, not the
    // nearest allowed value.
    const Case cases[] = {
        {"width: 1600\nheight: 900\nfullscreen: true\n", {1600, 900, true}, {}},
        {"# mine\nfullscreen: yes\n", {1280, 720, true}, {}},
        {"width: wide\nheight: 900\n",
         {1280, 900, false},
         {"1: 'width: wide' is not a whole number of pixels from 320 to 8192; using 1280"}},
        {"width: 1600\nheight: 100\nfullscreen: maybe\n",
         {1600, 720, false},
         {"2: 'height: 100' is not a whole number of pixels from 240 to 8192; using 720",
          "3: 'fullscreen: maybe' is not true or false; using false"}},
        {"width: 1024.5\n", {1280, 720, false}, {"1: 'width: 1024.5' is not a whole number of pixels from 320 to 8192; using 1280"}},
        {"height: [1, 2]\n", {1280, 720, false}, {"1: 'height: [...]' is not a whole number of pixels from 240 to 8192; using 720"}},
        {"widht: 1600\nheight: 800\n",
         {1280, 800, false},
         {"1: unknown setting 'widht: 1600' (width, height and fullscreen are known)"}},
    };
    for (const Case& c : cases) {
        TempDir dir;
        const std::string path = dir.write("settings.yaml", c.text);
        std::vector<std::string> reports;
        EXPECT_EQ(WindowSettings::load(path, reports), c.expected) << c.text;
        std::vector<std::string> expected;
        // The cases leave out the path, since the temporary folder is not known until the test
        // runs.
        for (const std::string& r : c.reports) expected.push_back(path + ":" + r);
        EXPECT_EQ(reports, expected) << c.text;
        EXPECT_EQ(readFile(path), c.text) << "loading rewrote the player's file";
    }
}

TEST(WindowSettings, AFileThatIsNoSettingsFileGivesTheDefaultWindowAndOneLine) {
    TempDir dir;
    // With no colon after `width` this is a plain YAML string and not a key with a value, so there
    // is no single setting to keep.
    const std::string path = dir.write("settings.yaml", "width 1600\n");
    std::vector<std::string> reports;
    EXPECT_EQ(WindowSettings::load(path, reports), WindowSettings{});
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].rfind(path + ":1: ", 0), 0u) << reports[0];
    EXPECT_NE(reports[0].find("; using the default window"), std::string::npos) << reports[0];
}

TEST(WindowSettings, TheFileLivesInTheXdgConfigFolderElseInHomeOrBesideTheDataDir) {
    const char* savedConfig = std::getenv("XDG_CONFIG_HOME");
    const char* savedHome = std::getenv("HOME");
    // Copied because setenv() may invalidate what getenv() returned; after this the saved pointers
    // just tell set from unset.
    const std::string config = savedConfig ? savedConfig : "", home = savedHome ? savedHome : "";
    struct Case {
        const char* configHome;  // null: unset
        const char* home;
        std::string expected;
    };
    // A relative XDG_CONFIG_HOME counts as unset, and with no HOME either the path is empty.
    const Case cases[] = {
        {"/cfg", "/home/p", "/cfg/roadwright/settings.yaml"},
        {nullptr, "/home/p", "/home/p/.config/roadwright/settings.yaml"},
        {"relative/cfg", "/home/p", "/home/p/.config/roadwright/settings.yaml"},
        {nullptr, nullptr, ""},
    };
    for (const Case& c : cases) {
        c.configHome ? setenv("XDG_CONFIG_HOME", c.configHome, 1) : unsetenv("XDG_CONFIG_HOME");
        c.home ? setenv("HOME", c.home, 1) : unsetenv("HOME");
        EXPECT_EQ(WindowSettings::defaultPath(), c.expected) << (c.configHome ? c.configHome : "(unset)");
        EXPECT_EQ(WindowSettings::pathFor(""), c.expected);
    }
    EXPECT_EQ(WindowSettings::pathFor("/data/here"), "/data/here/settings.yaml");
    // The checks above are EXPECTs, which do not leave the test on failure, so the environment is
    // put back either way.
    savedConfig ? setenv("XDG_CONFIG_HOME", config.c_str(), 1) : unsetenv("XDG_CONFIG_HOME");
    savedHome ? setenv("HOME", home.c_str(), 1) : unsetenv("HOME");
}

TEST(UseWindowSettings, TheWindowOpensAsSavedAndItsLastStateIsWrittenBackOnlyWhenChanged) {
    TempDir dir;
    const std::string mine = "# my big screen\nwidth: 1920\nheight: 1000\n";
    const std::string path = dir.write("settings.yaml", mine);
    rw::VideoOptions video;
    app::useWindowSettings(path, false, video);
    EXPECT_EQ(video.width, 1920);
    EXPECT_EQ(video.height, 1000);
    EXPECT_FALSE(video.fullscreen);
    ASSERT_TRUE(video.onClose);
    // The state equals what was loaded, so the player's comment and the absent fullscreen line
    // have to stay as they were.
    video.onClose({1920, 1000, false});
    EXPECT_EQ(readFile(path), mine) << "an unchanged window rewrote the player's file";

    struct Case {
        rw::WindowState left;
        WindowSettings saved;
    };
    const Case cases[] = {
        {{1500, 800, true}, {1500, 800, true}},
        {{100, 50, false}, {320, 240, false}},  // dragged below what the file allows
    };
    // The cases share one file and one onClose. The second, 100 x 50, is raised to the smallest
    // size allowed, 320 x 240, so that loading it again gives no report.
    for (const Case& c : cases) {
        video.onClose(c.left);
        std::vector<std::string> reports;
        EXPECT_EQ(WindowSettings::load(path, reports), c.saved);
        EXPECT_TRUE(reports.empty());
    }
}

TEST(UseWindowSettings, ASizeOnTheCommandLineNeitherReadsNorWritesTheFile) {
    TempDir dir;
    const std::string path = dir.path("settings.yaml");
    rw::VideoOptions video;
    video.width = 320;
    // With `true` the width of 320 set above has to stay, and with no onClose there is nothing to
    // write the file when the window closes.
    app::useWindowSettings(path, true, video);
    EXPECT_EQ(video.width, 320);
    EXPECT_FALSE(video.onClose);
    EXPECT_FALSE(std::filesystem::exists(path));
}

}  // namespace

/*
 * Keeps the window's size and fullscreen state in a small YAML file between runs. At start the
 * file is loaded into the video options, with each fault reported and replaced by a default, and a
 * close hook is installed that writes the file again if the window was left different. The loaded
 * values are the baseline for that comparison, so the hook carries its own copy of them.
 */
#include "app/window_settings.hpp"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/refuse.hpp"
#include "app/video_loop.hpp"
#include "platform/ads/settings_file.hpp"

namespace app {

namespace fs = std::filesystem;

namespace {
// Used both to check the file's entries and to clamp the size on closing, so a size saved by the
// hook is accepted by the next load.
constexpr int kMinWidth = 320, kMinHeight = 240, kMaxSide = 8192;

// `found` tells whether the file opened: an empty file is found and gives an empty string.
std::string readWhole(const std::string& path, bool& found) {
    std::ifstream in(path, std::ios::binary);
    found = bool(in);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}
}  // namespace

// Relative values of either variable are passed over, as they would depend on the working
// directory. With neither usable the result is empty, which useWindowSettings takes as no settings
// file.
std::string WindowSettings::defaultPath() {
    const char* configHome = std::getenv("XDG_CONFIG_HOME");
    if (configHome && fs::path(configHome).is_absolute()) return (fs::path(configHome) / "roadwright" / "settings.yaml").string();
    const char* home = std::getenv("HOME");
    if (home && fs::path(home).is_absolute()) return (fs::path(home) / ".config" / "roadwright" / "settings.yaml").string();
    return {};
}

// Does not fail: problems are added to `reports` and usable settings come back regardless. A file
// that cannot be opened is created with the defaults, giving the player something to edit.
WindowSettings WindowSettings::load(const std::string& path, std::vector<std::string>& reports) {
    WindowSettings s;
    bool found = false;
    const std::string text = readWhole(path, found);
    if (!found) {
        if (const rw::Status saved = s.save(path); !saved) reports.push_back(saved.error());
        return s;
    }
    const rw::Result<rw::SettingsFile> file = rw::SettingsFile::parse(text, path);
    if (!file) {
        reports.push_back(file.error() + "; using the default window");
        return s;
    }
    const WindowSettings defaults;
    for (const rw::SettingsEntry& e : file->entries()) {
        const std::string shown = "'" + e.key + ": " + (e.isList ? "[...]" : e.value) + "'";
        if (e.key == "width" || e.key == "height") {
            const bool isWidth = e.key == "width";
            int& side = isWidth ? s.width : s.height;
            const int lo = isWidth ? kMinWidth : kMinHeight;
            // Each entry stands alone: `width: 200` is below 320, so the width returns to its
            // default while a good height is kept.
            if (e.isList || !e.integer(lo, kMaxSide, side)) {
                side = isWidth ? defaults.width : defaults.height;
                reports.push_back(file->error(e, shown + " is not a whole number of pixels from " + std::to_string(lo) +
                                                     " to " + std::to_string(kMaxSide) + "; using " + std::to_string(side)));
            }
        } else if (e.key == "fullscreen") {
            if (e.isList || !e.flag(s.fullscreen)) {
                s.fullscreen = defaults.fullscreen;
                reports.push_back(file->error(e, shown + " is not true or false; using false"));
            }
        } else {
            reports.push_back(file->error(e, "unknown setting " + shown + " (width, height and fullscreen are known)"));
        }
    }
    return s;
}

// Writes a temporary file next to the target and renames it over, so a write that fails midway
// leaves the old settings intact. An error making the directory is not checked here, because
// opening the file then fails and is reported.
rw::Status WindowSettings::save(const std::string& path) const {
    std::error_code ec;
    fs::create_directories(fs::path(path).parent_path(), ec);
    const std::string temporary = path + ".new";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << "# roadwright's window; edit while the game is closed (it writes the window's last size here)\n"
            << "width: " << width << "\n"
            << "height: " << height << "\n"
            << "fullscreen: " << (fullscreen ? "true" : "false") << "\n";
        // Flushing brings out errors still hidden by buffering, and a failed open shows here too.
        // The block's end closes the file before the rename.
        if (!out.flush()) return rw::Failure{temporary + ": cannot write the window settings"};
    }
    fs::rename(temporary, path, ec);
    if (ec) {
        // The message is built first because the remove below overwrites `ec`.
        const std::string why = path + ": cannot write the window settings (" + ec.message() + ")";
        fs::remove(temporary, ec);
        return rw::Failure{why};
    }
    return {};
}

std::string WindowSettings::pathFor(const std::string& dataDir) {
    return dataDir.empty() ? defaultPath() : (fs::path(dataDir) / "settings.yaml").string();
}

// With a size asked for, neither the load nor the close hook happens, so a one-off size does not
// replace the remembered one. Reports are only printed; refuse's exit status is ignored and the
// run goes on.
void useWindowSettings(const std::string& path, bool sizeAsked, rw::VideoOptions& video) {
    if (path.empty() || sizeAsked) return;
    std::vector<std::string> reports;
    const WindowSettings loaded = WindowSettings::load(path, reports);
    for (const std::string& line : reports) app::refuse(line);
    video.fullscreen = loaded.fullscreen;
    video.width = loaded.width;
    video.height = loaded.height;
    // Runs after this function has returned, hence the captures by copy. A window left at 300x200
    // is stored as 320x240.
    video.onClose = [path, loaded](const rw::WindowState& left) {
        // A window dragged smaller than the file allows is remembered at the smallest size it does allow.
        const WindowSettings now{std::clamp(left.width, kMinWidth, kMaxSide), std::clamp(left.height, kMinHeight, kMaxSide),
                                 left.fullscreen};
        if (now == loaded) return;  // an untouched file keeps the player's own layout and comments
        if (const rw::Status saved = now.save(path); !saved) app::refuse(saved.error());
    };
}

}  // namespace app

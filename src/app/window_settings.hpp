#pragma once
// The settings a player may edit by hand, kept apart from the saved progress: the window's size and whether it
// is fullscreen, in $XDG_CONFIG_HOME/roadwright/settings.yaml (~/.config/roadwright/ by default). A first run
// writes the defaults so the file is there to edit; a windowed run writes back what the window was left at.
#include <string>
#include <vector>

#include "platform/core/result.hpp"

namespace rw {
struct VideoOptions;
}

namespace app {

struct WindowSettings {
    int width = 1280, height = 720;
    bool fullscreen = false;

    bool operator==(const WindowSettings&) const = default;

    /// $XDG_CONFIG_HOME/roadwright/settings.yaml, else $HOME/.config/roadwright/settings.yaml; empty when
    /// neither is an absolute path (relative ones would depend on where the game was started).
    static std::string defaultPath();
    /// The settings in `path`. A missing file gives the defaults and is written with them. A bad value (or an
    /// unknown key, or a line that is no setting) adds one line to `reports` naming file, line and value, and
    /// leaves that setting at its default; the good ones are still read.
    static WindowSettings load(const std::string& path, std::vector<std::string>& reports);
    /// Writes the whole file through a temporary one renamed over it, so a crash never leaves half a file.
    rw::Status save(const std::string& path) const;
    /// Where a run keeps them: beside the saved progress when --data-dir names a folder, else defaultPath().
    static std::string pathFor(const std::string& dataDir);
};

/// A windowed run's use of the settings at `path` (nothing when empty): the window opens as they say and the
/// size and fullscreen state it is left at are written back when they changed. A size on the command line
/// makes a one-off window that neither reads nor writes them. Bad values are reported on stderr, a line each.
void useWindowSettings(const std::string& path, bool sizeAsked, rw::VideoOptions& video);

}  // namespace app

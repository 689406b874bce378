#pragma once
#include <optional>
#include <string>
#include <vector>

namespace app {

/// Everything the command line can ask for.
struct AppOptions {
    bool headless = false;
    int frames = 0;  ///< 0 = run until quit (headless without frames or a script stops after one frame)
    std::optional<float> dt;  ///< fixed real seconds per frame; default: measured (window) or 1/60 (headless)
    std::string scene;        ///< name or build index of the first scene
    int level = 0;            ///< 1..8 to start the play scene on that level, 0 = not asked
    int vehicle = 0;          ///< 1..4, 0 = not asked
    std::string dataDir;      ///< empty = the default folder
    std::string logLevel = "info";
    std::string screenshot;
    int width = 1280, height = 720;
    bool sizeAsked = false;  ///< --width or --height given: a one-off window size, not the remembered one
    bool dumpPrefs = false;
    bool dumpState = false;
    bool checkScenes = false;
    bool mute = false;
    std::string ads;      ///< "fill", "nofill", "slow" or "offline"; empty = the settings file's mode
    std::string network;  ///< "none", "carrier" or "lan" forces what the game sees; empty = detect
    std::string input;    ///< an input script to play (see input_script.hpp)
    std::string record;   ///< where to write what the player does, as an input script
    bool autoplay = false;  ///< play the shipped walkthrough(s) and judge the run
    bool fromMenu = false;  ///< with autoplay: start at the menu and pick the levels there
    int levels = 1;         ///< with --from-menu: play levels 1..levels
    std::string menu = "ui";  ///< "ui": the menu and selection of the UI toolkit; "sprite": the sprite pair
};

/// The result of reading the command line: options to run with, or an exit status and what to print.
struct ParsedArgs {
    std::optional<AppOptions> options;
    int exitCode = 0;
    std::string output;  ///< help or version text for stdout
    std::string error;   ///< one line for stderr
};

ParsedArgs parseArgs(int argc, const char* const* argv);

}  // namespace app

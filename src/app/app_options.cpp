/*
 * Turns the command line into options to run with, or into a refusal and the text to print.
 * parseArgs binds the options to the fields of a local AppOptions and leaves single values to
 * CLI11's checks. It then tests by hand how the options combine, whether a value is empty, and
 * last whether the given paths can be used on disk. The first failed check ends the work with exit
 * code 2 and one line for stderr; help and version text keep exit code 0. The result's options are
 * filled only after every check has passed, so a caller can test that field alone.
 */
#include "app/app_options.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>

#include <CLI/CLI.hpp>

#include "platform/core/result.hpp"

namespace app {

namespace {
constexpr const char* kVersion = "roadwright " RW_VERSION;  // the project's version, from CMake

/// Whether `path` can be read as a script. Pipes pass: `--input <(...)` is a fair use.
rw::Status readableFile(const std::string& path) {
    // stat follows symbolic links, so a link is judged by its target. Nothing is opened here:
    // opening a pipe could block, or take data meant for the later reader.
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return rw::Failure{errno == ENOENT ? "no such file" : std::strerror(errno)};
    if (S_ISDIR(info.st_mode)) return rw::Failure{"is a folder, not a file"};
    if (!S_ISREG(info.st_mode) && !S_ISFIFO(info.st_mode)) return rw::Failure{"is not a regular file"};
    if (::access(path.c_str(), R_OK) != 0) return rw::Failure{std::strerror(errno)};
    return {};
}

/// Whether a file can be written at `path`: checked at the start, so a long session is not lost to a bad
/// path at its end.
rw::Status writablePath(const std::string& path) {
    // Passing an error_code picks the overloads that do not throw. A lookup that fails counts as
    // "no" and falls through to the next check.
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) return rw::Failure{"is a folder, not a file"};
    // A file that exists will be written in place, so its own permission decides and the folder's
    // does not matter. Nothing is created or emptied by the test.
    if (std::filesystem::exists(path, ec)) {
        if (::access(path.c_str(), W_OK) != 0) return rw::Failure{std::strerror(errno)};
        return {};
    }
    std::filesystem::path folder = std::filesystem::path(path).parent_path();
    // A bare name such as "run.yaml" has an empty parent path, which stands for the current
    // folder.
    if (folder.empty()) folder = ".";
    if (!std::filesystem::is_directory(folder, ec))
        return rw::Failure{"its folder " + folder.string() + " does not exist"};
    // Creating a file takes both write and search permission on its folder; write permission alone
    // is not enough.
    if (::access(folder.c_str(), W_OK | X_OK) != 0)
        return rw::Failure{"its folder " + folder.string() + " is not writable (" + std::strerror(errno) + ")"};
    return {};
}
}  // namespace

ParsedArgs parseArgs(int argc, const char* const* argv) {
    // CLI11 keeps references to these fields and writes to them during parse, so this object must
    // outlive that call. Fields of options not given keep the defaults from AppOptions.
    AppOptions o;
    CLI::App cli{"roadwright: build the road, level by level.", "roadwright"};
    cli.set_version_flag("--version", kVersion);
    cli.get_formatter()->column_width(40);  // every option and its argument on one line: the manual page reads them so
    cli.add_flag("--headless", o.headless, "Run with no window and no drawing");
    cli.add_option("--frames", o.frames, "Run this many frames, then quit");
    cli.add_option("--dt", o.dt, "Fixed real seconds per frame")->check(CLI::Range(0.0001f, 1.0f));
    cli.add_option("--scene", o.scene, "First scene, by name or build index");
    cli.add_option("--level", o.level, "Start the play scene on this level (1-8)")->check(CLI::Range(1, 8));
    cli.add_option("--vehicle", o.vehicle, "Vehicle for --level (1-4)")->check(CLI::Range(1, 4));
    cli.add_option("--data-dir", o.dataDir, "Folder of the saved progress and settings");
    cli.add_option("--log-level", o.logLevel, "trace, debug, info, warn, error or off")
        ->check(CLI::IsMember({"trace", "debug", "info", "warn", "error", "off"}));
    cli.add_option("--screenshot", o.screenshot, "Write a PNG of the last frame to this path");
    CLI::Option* widthOption = cli.add_option("--width", o.width, "Window or picture width in pixels")->check(CLI::Range(16, 8192));
    CLI::Option* heightOption = cli.add_option("--height", o.height, "Window or picture height in pixels")->check(CLI::Range(16, 8192));
    cli.add_flag("--dump-prefs", o.dumpPrefs, "Print every stored key at exit, sorted, 'key = value' a line");
    cli.add_flag("--dump-state", o.dumpState, "Print the game state at exit");
    cli.add_flag("--check-scenes", o.checkScenes, "Check every scene file against what its components expect");
    cli.add_option("--input", o.input, "Play this input script (headless: quit when it ends)");
    cli.add_option("--record", o.record, "Write what the player does to this file as an input script");
    cli.add_flag("--mute", o.mute, "Silence all sound");
    cli.add_option("--ads", o.ads, "How the sandbox ads behave: fill, nofill, slow or offline")
        ->check(CLI::IsMember({"fill", "nofill", "slow", "offline"}));
    cli.add_option("--network", o.network, "Force the network the game sees: none, carrier or lan")
        ->check(CLI::IsMember({"none", "carrier", "lan"}));
    cli.add_flag("--autoplay", o.autoplay, "Play the level's walkthrough (with --level N, or --from-menu)");
    cli.add_flag("--from-menu", o.fromMenu, "With --autoplay: start at the menu and pick each level there");
    CLI::Option* levelsOption = cli.add_option("--levels", o.levels, "With --from-menu: play levels 1 to N")->check(CLI::Range(1, 8));
    cli.add_option("--menu", o.menu, "Which menus: ui (buttons, the default) or sprite (carousel and tiles)")
        ->check(CLI::IsMember({"ui", "sprite"}));

    ParsedArgs result;
    try {
        // CLI11 reports help and version by throwing, and both exception types derive from
        // ParseError. Their handlers must stay ahead of the general one, or --help would end as an
        // error with exit code 2.
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        result.output = cli.help();
        return result;
    } catch (const CLI::CallForVersion&) {
        result.output = std::string(kVersion) + "\n";
        return result;
    } catch (const CLI::ParseError& e) {
        result.exitCode = 2;
        result.error = std::string("roadwright: ") + e.what() + " (see --help)";
        return result;
    }
    // Zero passes, being the field's default for "no limit given"; only a count below it is
    // refused.
    if (o.frames < 0) {
        result.exitCode = 2;
        result.error = "roadwright: --frames: " + std::to_string(o.frames) + " is negative (see --help)";
        return result;
    }
    // Fills the shared result and returns a copy of it. The options are still unset at this point,
    // so each refusal reaches the caller without any.
    auto refuse = [&](const std::string& why) {
        result.exitCode = 2;
        result.error = "roadwright: " + why + " (see --help)";
        return result;
    };
    // Level 0 can only mean "not asked", because the range check on --level starts at 1.
    if (o.autoplay && o.level == 0 && !o.fromMenu) return refuse("--autoplay needs --level N or --from-menu");
    // The count is tested rather than the value: --levels 1 equals the default and could not be
    // told from an absent option.
    if (levelsOption->count() > 0 && !o.fromMenu) return refuse("--levels needs --autoplay --from-menu");
    if (o.fromMenu && !o.autoplay) return refuse("--from-menu needs --autoplay");
    if (o.fromMenu && o.level != 0) return refuse("--from-menu picks its levels itself; drop --level");
    if (o.autoplay && !o.input.empty()) return refuse("--autoplay and --input both script the player; use one");
    if (o.vehicle != 0 && o.level == 0) {
        result.exitCode = 2;
        result.error = "roadwright: --vehicle needs --level (see --help)";
        return result;
    }
    // An empty value would silently mean "not given" (the default store, no script, frame 0).
    for (const CLI::Option* option : cli.get_options())
        for (const std::string& value : option->results())
            if (value.empty() && option->get_expected_min() > 0)
                return refuse(option->get_name() + ": an empty value");
    // Comparisons with NaN are false, so a range test does not reliably stop "nan". Let through,
    // it would become the length of every frame.
    if (o.dt && !std::isfinite(*o.dt)) return refuse("--dt: " + std::to_string(*o.dt) + " is not a number of seconds");
    // The disk is looked at only once the arguments agree with each other. Opening and parsing the
    // script comes later, so a readable file with bad content still passes here.
    if (!o.input.empty())
        if (const rw::Status readable = readableFile(o.input); !readable)
            return refuse("--input: " + o.input + ": " + readable.error());
    for (const auto& [name, path] : {std::pair{"--record", &o.record}, {"--screenshot", &o.screenshot}})
        if (!path->empty())
            if (const rw::Status writable = writablePath(*path); !writable)
                return refuse(std::string(name) + ": " + *path + ": " + writable.error());
    // Taken from the counts because --width 1280 matches the default, yet must still override a
    // remembered window size.
    o.sizeAsked = widthOption->count() > 0 || heightOption->count() > 0;
    result.options = o;
    return result;
}

}  // namespace app

/*
 * Tests the command line parser through its result: whether options are present, the exit code,
 * the error and the output. A refusal must give no options, status 2 and an error, while help and
 * version also give no options but status 0 and some output. Two tables hold the refusals, one
 * compared by the start of the message and one by its whole text.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "app/app_options.hpp"
#include "support/temp_dir.hpp"

namespace {

// Puts a program name in front, where argv[0] stands in a real call, so the cases list only the
// arguments under test.
app::ParsedArgs parse(std::vector<const char*> args) {
    args.insert(args.begin(), "roadwright");
    return app::parseArgs(int(args.size()), args.data());
}

TEST(AppOptions, BadArgumentsAreOneLineAndStatusTwo) {
    struct Case {
        std::vector<const char*> args;
        std::string errorStart;
    };
    // Each case should fail for its own reason alone: the vehicle out of range comes with a valid
    // level, so that the missing level is not what gets refused.
    const std::vector<Case> cases = {
        {{"--bogus"}, "roadwright: The following argument was not expected: --bogus"},
        {{"--level", "9"}, "roadwright: --level: Value 9 not in range 1 to 8"},
        {{"--level", "0"}, "roadwright: --level: Value 0 not in range 1 to 8"},
        {{"--level", "2", "--vehicle", "5"}, "roadwright: --vehicle: Value 5 not in range 1 to 4"},
        {{"--vehicle", "2"}, "roadwright: --vehicle needs --level"},
        {{"--frames", "abc"}, "roadwright: Could not convert: --frames = abc"},
        {{"--frames", "-1"}, "roadwright: --frames: -1 is negative"},
        {{"--log-level", "loud"}, "roadwright: --log-level: loud not in"},
        {{"--dt", "0"}, "roadwright: --dt: Value 0 not in range"},
        {{"--autoplay"}, "roadwright: --autoplay needs --level N or --from-menu"},
        {{"--from-menu"}, "roadwright: --from-menu needs --autoplay"},
        {{"--autoplay", "--from-menu", "--level", "2"}, "roadwright: --from-menu picks its levels itself"},
        {{"--autoplay", "--level", "1", "--levels", "3"}, "roadwright: --levels needs --autoplay --from-menu"},
        {{"--autoplay", "--from-menu", "--levels", "9"}, "roadwright: --levels: Value 9 not in range 1 to 8"},
        {{"--autoplay", "--level", "1", "--input", "x.yaml"}, "roadwright: --autoplay and --input both"},
    };
    for (const auto& c : cases) {
        const auto r = parse(c.args);
        EXPECT_FALSE(r.options) << c.args[0];
        EXPECT_EQ(r.exitCode, 2) << c.args[0];
        // Searching backwards from position 0 can match only there, so this checks how the message
        // starts and leaves its ending free.
        EXPECT_EQ(r.error.rfind(c.errorStart, 0), 0u) << r.error;
        // Not even a newline at the end is allowed.
        EXPECT_EQ(r.error.find('\n'), std::string::npos) << r.error;
    }
}

// Values the game cannot use are refused at once, naming the option, rather than run on as a default or fail
// at exit after a whole session.
TEST(AppOptions, ValuesThatCannotBeUsedAreRefusedBeforeAnythingRuns) {
    rw::test::TempDir dir;
    std::filesystem::create_directory(dir.path("folder"));
    const std::string folder = dir.path("folder");
    // Neither the file nor its folder exists. Reading reports the missing file, while writing
    // reports the missing folder, since an output file need not exist beforehand.
    const std::string missing = dir.path("missing/out.yaml");
    struct Case {
        std::vector<std::string> args;
        std::string error;
    };
    const Case cases[] = {
        {{"--dt", "nan"}, "roadwright: --dt: nan is not a number of seconds (see --help)"},
        {{"--frames", ""}, "roadwright: --frames: an empty value (see --help)"},
        {{"--scene", ""}, "roadwright: --scene: an empty value (see --help)"},
        {{"--data-dir", ""}, "roadwright: --data-dir: an empty value (see --help)"},
        {{"--screenshot", ""}, "roadwright: --screenshot: an empty value (see --help)"},
        {{"--record", ""}, "roadwright: --record: an empty value (see --help)"},
        {{"--input", ""}, "roadwright: --input: an empty value (see --help)"},
        {{"--input", folder}, "roadwright: --input: " + folder + ": is a folder, not a file (see --help)"},
        {{"--input", "/dev/null"}, "roadwright: --input: /dev/null: is not a regular file (see --help)"},
        {{"--input", missing}, "roadwright: --input: " + missing + ": no such file (see --help)"},
        {{"--record", folder}, "roadwright: --record: " + folder + ": is a folder, not a file (see --help)"},
        {{"--record", missing},
         "roadwright: --record: " + missing + ": its folder " + dir.path("missing") + " does not exist (see --help)"},
        {{"--screenshot", missing},
         "roadwright: --screenshot: " + missing + ": its folder " + dir.path("missing") + " does not exist (see --help)"},
    };
    for (const Case& c : cases) {
        // The cases own their strings, as some paths are known only at run time, and these
        // pointers stay valid while the case does.
        std::vector<const char*> args;
        for (const std::string& a : c.args) args.push_back(a.c_str());
        const auto r = parse(args);
        EXPECT_FALSE(r.options) << c.error;
        EXPECT_EQ(r.exitCode, 2) << c.error;
        EXPECT_EQ(r.error, c.error);
    }
    // The counterpart to the refusals: an existing script to read, and a new file to record in a
    // folder that exists, are both accepted.
    const std::string script = dir.write("ok.yaml", "- wait: 1\n");
    const auto ok = parse({"--input", script.c_str(), "--record", dir.path("new.yaml").c_str()});
    EXPECT_TRUE(ok.options) << ok.error;
}

TEST(AppOptions, GoodArgumentsAreRead) {
    const auto r = parse({"--headless", "--frames", "10", "--dt", "0.03", "--level", "3", "--vehicle", "2",
                          "--data-dir", "/tmp/x", "--dump-state", "--dump-prefs", "--scene", "showroom"});
    // Stops the test here on failure, because the lines below dereference the options.
    ASSERT_TRUE(r.options);
    EXPECT_TRUE(r.options->headless);
    EXPECT_EQ(r.options->frames, 10);
    // 0.03 has no exact binary form, so the comparison allows a tiny rounding difference.
    EXPECT_FLOAT_EQ(*r.options->dt, 0.03f);
    EXPECT_EQ(r.options->level, 3);
    EXPECT_EQ(r.options->vehicle, 2);
    EXPECT_EQ(r.options->dataDir, "/tmp/x");
    EXPECT_TRUE(r.options->dumpState && r.options->dumpPrefs);
    EXPECT_EQ(r.options->scene, "showroom");
}

TEST(AppOptions, HelpAndVersionPrintAndExitZero) {
    for (const char* flag : {"--help", "--version"}) {
        const auto r = parse({flag});
        // No options means there is nothing to run; the exit code of 0 is what tells this from a
        // refusal.
        EXPECT_FALSE(r.options);
        EXPECT_EQ(r.exitCode, 0);
        EXPECT_FALSE(r.output.empty());
    }
}

}  // namespace

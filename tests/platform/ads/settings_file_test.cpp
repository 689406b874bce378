/*
 * Pins the settings reader from raw text to ad behaviour, down to the exact wording of its errors.
 * SettingsFile::parse or load gives ordered entries, or an error naming the file and, for faults
 * in the text, the line; applyAdsSettings then carries the entries into an AdsBehaviour, whose
 * effective values combine the mode with the stored numbers. Parsing judges only the shape of the
 * text, so an unknown name or an out-of-range value passes it and is refused when applied.
 * Messages are compared whole, so rewording one in the reader means changing it here too.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/ads/ads_behaviour.hpp"
#include "platform/ads/settings_file.hpp"
#include "support/temp_dir.hpp"

namespace rw {
namespace {

TEST(SettingsFile, ReadsFlatKeysQuotedValuesListsAndComments) {
    auto file = SettingsFile::parse(
        "# heading\n"
        "plain: some text  # trailing note\n"
        "quoted: \"a # b\"\n"
        "empty:\n"
        "list: [one, \"two, too\", three]\n"
        "\n"
        "none: []\n",
        "t.yaml");
    ASSERT_TRUE(file) << file.error();
    const auto& e = file->entries();
    // The heading and the blank line make no entries, while a key without a value still makes one.
    ASSERT_EQ(e.size(), 5u);
    EXPECT_EQ(e[0].value, "some text");
    // Inside quotes a # is text; in the plain value above it begins a note, which is cut off along
    // with the spaces before it.
    EXPECT_EQ(e[1].value, "a # b");
    EXPECT_EQ(e[2].value, "");
    EXPECT_TRUE(e[3].isList);
    EXPECT_EQ(e[3].items, (std::vector<std::string>{"one", "two, too", "three"}));
    // Lines count from 1 and include comments: heading 1, plain 2, quoted 3, empty 4, list 5.
    EXPECT_EQ(e[3].line, 5);
    // isList is what marks [] as a list with no items, where a bare key is an empty text.
    EXPECT_TRUE(e[4].isList);
    EXPECT_TRUE(e[4].items.empty());
}

TEST(SettingsFile, MalformedLinesNameTheFileAndLine) {
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        // Faults of the YAML itself are the scene files' reader's words and lines: a fault found at the end of
        // the text is reported on the line after the last.
        {"a: 1\nno colon here\n",
         "f.yaml:3: malformed YAML: could not find expected ':' while scanning a simple key started on line 2"},
        {"a: \"open\n", "f.yaml:2: malformed YAML: found unexpected end of stream while scanning a quoted scalar started on line 1"},
        {"a: [x, y\n", "f.yaml:2: malformed YAML: end of sequence flow not found"},
        {"a: [x, , y]\n", "f.yaml:1: malformed YAML: did not find expected node content while parsing a flow node"},
        {"a: 1\n\xff: 2\n", "f.yaml:2: malformed YAML: invalid leading UTF-8 octet"},
        // What YAML allows and settings do not
        {"a:\n  b: 1\n", "f.yaml:2: settings are flat: 'a' holds a map"},
        {"a: [x, [y]]\n", "f.yaml:1: settings are flat: a list holds plain values only"},
        {"a: [x, \"\", y]\n", "f.yaml:1: empty list item"},
        {"- a\n- b\n", "f.yaml:1: expected 'key: value'"},
        {"a: 1\na: 2\n", "f.yaml:2: 'a' is set twice (first on line 1)"},
        {"bad key: 1\n", "f.yaml:1: 'bad key' is not a setting name"},
        {"a: \x01\n", "f.yaml:1: control character in the line"},
        {"a: 1\nb: 2\t\x7f\n", "f.yaml:2: control character in the line"},
    };
    for (const Case& c : cases) {
        const auto file = SettingsFile::parse(c.text, "f.yaml");
        EXPECT_FALSE(file) << c.text;
        EXPECT_EQ(file.error(), c.error);
    }
}

TEST(SettingsFile, AMissingFileIsOneLine) {
    // Nothing was read, so the message has no line number after the path.
    const auto file = SettingsFile::load("/nonexistent/dir/ads.yaml");
    EXPECT_FALSE(file);
    EXPECT_EQ(file.error(), "/nonexistent/dir/ads.yaml: cannot read the settings file (no such file)");
}

TEST(SettingsFile, AnEmptyFileAFolderOrADeviceIsRefused) {
    rw::test::TempDir dir;
    const std::string empty = dir.write("empty.yaml", "");
    const std::string comments = dir.write("comments.yaml", "# nothing set yet\n\n");
    // The folder carries the .yaml ending too, so the name alone cannot decide whether a path is
    // accepted.
    std::filesystem::create_directory(dir.path("folder.yaml"));
    const std::string cases[][2] = {
        {empty, empty + ":1: holds no settings"},
        {comments, comments + ":1: holds no settings"},
        {"/dev/null", "/dev/null: cannot read the settings file (is not a regular file)"},
        {dir.path("folder.yaml"), dir.path("folder.yaml") + ": cannot read the settings file (is a folder, not a file)"},
    };
    for (const auto& [path, message] : cases) {
        const auto file = SettingsFile::load(path);
        EXPECT_FALSE(file) << path;
        EXPECT_EQ(file.error(), message);
    }
}

TEST(SettingsFile, ErrorsEscapeTheBytesTheyQuote) {
    // A quoted key may spell any byte with an escape; the message shows it escaped again.
    const auto file = SettingsFile::parse("\"k\\x1b[2Jey\": 1\n", "f.yaml");
    EXPECT_FALSE(file);
    // The expected text holds a backslash, an x and two digits, not the byte itself. The raw line
    // has only printable characters, so it passes the control character check and fails on the
    // decoded name.
    EXPECT_EQ(file.error(), "f.yaml:1: 'k\\x1b[2Jey' is not a setting name");
}

TEST(AdsSettings, ValuesAreCheckedAndErrorsNameTheLine) {
    struct Case {
        const char* text;
        const char* error;  // empty: accepted
    };
    // Both ends of a range belong to it, as the messages say. The list case reports an empty text
    // because a list keeps its content in items, not in value.
    const Case cases[] = {
        {"mode: slow\nfill_rate: 0.25\nload_seconds: 2\nno_fill_code: 42\n", ""},
        {"mode: sometimes\n", "s.yaml:1: 'mode' wants fill, nofill, slow or offline, got 'sometimes'"},
        {"fill_rate: 1.5\n", "s.yaml:1: 'fill_rate' wants a number from 0 to 1, got '1.5'"},
        {"load_seconds: -1\n", "s.yaml:1: 'load_seconds' wants a number of seconds from 0 to 86400, got '-1'"},
        {"load_seconds: nan\n", "s.yaml:1: 'load_seconds' wants a number of seconds from 0 to 86400, got 'nan'"},
        {"rewarded_seconds: 5s\n", "s.yaml:1: 'rewarded_seconds' wants a number of seconds from 0 to 86400, got '5s'"},
        {"no_fill_code: 2.5\n", "s.yaml:1: 'no_fill_code' wants a whole number from 0 to 9999, got '2.5'"},
        {"mode: fill\nfil_rate: 1\n", "s.yaml:2: unknown setting 'fil_rate'"},
        {"app_open_manager_unit: [a, b]\n", "s.yaml:1: 'app_open_manager_unit' wants a single text value, got ''"},
    };
    for (const Case& c : cases) {
        auto file = SettingsFile::parse(c.text, "s.yaml");
        // Each text must parse, so that an error below can only come from applying it.
        ASSERT_TRUE(file) << file.error();
        // A fresh behaviour for each case, so nothing set by an earlier one carries over.
        AdsBehaviour b;
        const Status applied = applyAdsSettings(*file, b);
        EXPECT_EQ(applied.ok(), *c.error == '\0') << c.text;
        EXPECT_EQ(applied.error(), c.error) << c.text;
    }
}

TEST(AdsSettings, ModesChangeOnlyWhatTheySay) {
    AdsBehaviour b;
    // Values picked to differ, so a mode that swaps one for another shows: slow turns the load
    // time from 1 into 9, nofill turns the rate from 0.5 into 0, and offline leaves both and only
    // raises its flag.
    b.fillRate = 0.5f;
    b.loadSeconds = 1;
    b.slowLoadSeconds = 9;
    struct Case {
        const char* name;
        float fill, load;
        bool offline;
    };
    for (const Case& c : {Case{"fill", 0.5f, 1, false}, Case{"nofill", 0, 1, false}, Case{"slow", 0.5f, 9, false},
                          Case{"offline", 0.5f, 1, true}}) {
        b.mode = *parseAdsMode(c.name);
        // The name must survive the trip to a mode and back.
        EXPECT_STREQ(adsModeName(b.mode), c.name);
        // Exact comparison holds because the stored values come through without arithmetic.
        EXPECT_EQ(b.effectiveFillRate(), c.fill) << c.name;
        EXPECT_EQ(b.effectiveLoadSeconds(), c.load) << c.name;
        EXPECT_EQ(b.offline(), c.offline) << c.name;
    }
    // Mode names are case sensitive.
    EXPECT_FALSE(parseAdsMode("Fill"));
}

TEST(AdsSettings, TheShippedSettingsFileReads) {
    auto file = SettingsFile::load(RW_TEST_CONTENT_DIR "/settings/sandbox_ads.yaml");
    ASSERT_TRUE(file) << file.error();
    AdsBehaviour b;
    // Comparing the text, not just ok(), makes a failure print the offending line.
    EXPECT_EQ(applyAdsSettings(*file, b).error(), "");
    // Shipping the file with another mode left switched on fails here.
    EXPECT_EQ(b.mode, AdsMode::Fill);
    EXPECT_TRUE(isValidAdUnitId(b.appOpenManagerUnit));
    EXPECT_TRUE(isValidAdUnitId(b.fallbackRewardedUnit));
}

}  // namespace
}  // namespace rw

// What a hostile or broken script file gets from the reader: one "file:line: why", never a crash, an endless
// step or a terminal garbled by the file's own bytes.
#include <gtest/gtest.h>

#include <string>

#include "app/input_script.hpp"

namespace {

using app::InputScript;

/// {a: {a: ... 1}} with `levels` maps.
std::string nested(int levels) {
    std::string text;
    for (int i = 0; i < levels; ++i) text += "{a: ";
    return text + "1" + std::string(size_t(levels), '}');
}

TEST(InputScriptReader, HostileLinesAreRefusedWithTheirLine) {
    struct Case {
        std::string text;
        std::string error;
    };
    const Case cases[] = {
        // The YAML reader's own limits and words, as for scene files
        {"- wait: 1\n- click: " + nested(40000) + "\n", "f.yaml:2: lists and maps nested deeper than 500 levels"},
        {"- wait: 1\n- key: {name: W, sp\x1b" "[2J\xff: 1}\n", "f.yaml:2: malformed YAML: control characters are not allowed"},
        {"- wait: 1\n- key: {name: W, sp\xff: 1}\n", "f.yaml:2: malformed YAML: invalid leading UTF-8 octet"},
        {"- wait: 4294967296\n", "f.yaml:1: wait: 4294967296 s is longer than a day (86400 s)"},
        {"- wait: 1e308\n", "f.yaml:1: wait: 1e308 s is longer than a day (86400 s)"},
        {"- wait_until: {active: A, timeout: 86401}\n",
         "f.yaml:1: wait_until timeout: 86401 s is longer than a day (86400 s)"},
        {"- click: {name: A, hold: 1e30}\n", "f.yaml:1: click hold: 1e30 s is longer than a day (86400 s)"},
        // Quoted YAML may spell any byte with an escape; messages show it escaped again.
        {"- \"c\\vlick\": okbtn\n", "f.yaml:1: unknown step 'c\\x0blick' (wait, wait_until, click, key, drive_to, expect)"},
        {"- key: {name: W, \"sp\\x1beed\": 1}\n", "f.yaml:1: key: unknown key 'sp\\x1beed'"},
    };
    for (const Case& c : cases) {
        const auto script = InputScript::parse(c.text, "f.yaml");
        EXPECT_FALSE(script) << c.error;
        EXPECT_EQ(script.error(), c.error);
    }
}

TEST(InputScriptReader, NestingAndWaitsWithinTheLimitsRead) {
    const auto deep = InputScript::parse("- expect: " + nested(16) + "\n", "f.yaml");
    EXPECT_FALSE(deep);
    EXPECT_EQ(deep.error(), "f.yaml:1: expect a: expected a name, found a map") << "16 levels are read, then judged";
    auto day = InputScript::parse("- wait: 86400\n- wait_until: {active: A, timeout: 86400}\n", "f.yaml");
    ASSERT_TRUE(day) << day.error();
    EXPECT_EQ(day->steps()[0].seconds, 86400);
}

TEST(InputScriptReader, DevicesAndFoldersAreNotRead) {
    const auto device = InputScript::load("/dev/zero");
    EXPECT_FALSE(device);
    EXPECT_EQ(device.error(), "/dev/zero: is not a regular file");
    const auto folder = InputScript::load("/");
    EXPECT_FALSE(folder);
    EXPECT_EQ(folder.error(), "/: is a folder, not a file");
}

}  // namespace

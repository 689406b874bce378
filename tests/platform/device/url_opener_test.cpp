// The opener is started without a shell, with the address as one argument: a fake xdg-open placed first on
// PATH records what it received.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/device/url_opener.hpp"

namespace fs = std::filesystem;

namespace rw {
namespace {

// Puts a recording script ahead of the real opener for one test. PATH belongs to the whole
// process, so TearDown() has to put it back before other tests run.
class FakeOpener : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp() writes the chosen name over the X's, so this must be a writable array and not
        // a pointer to a literal.
        char pattern[] = "/tmp/rw_opener_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
        // Records its argument count, then each argument NUL-terminated, exactly as received.
        const fs::path script = dir / "xdg-open";
        // The count is written with >, which starts the file afresh, and the arguments are
        // appended with >>. Ending each with a NUL keeps spaces and newlines inside an argument
        // readable. The stream is a temporary, so the file is closed by the end of this statement;
        // a script still open for writing could fail to start.
        std::ofstream(script) << "#!/bin/sh\n"
                                 "printf '%s\\n' \"$#\" > '" << (dir / "args").string() << "'\n"
                                 "for a in \"$@\"; do printf '%s\\0' \"$a\" >> '" << (dir / "args").string() << "'; done\n";
        chmod(script.c_str(), 0755);
        const char* path = std::getenv("PATH");
        oldPath = path ? path : "";
        // The first match on PATH wins, so the script hides any installed xdg-open while other
        // programs stay reachable.
        setenv("PATH", (dir.string() + ":" + oldPath).c_str(), 1);
    }
    void TearDown() override {
        setenv("PATH", oldPath.c_str(), 1);
        fs::remove_all(dir);
    }

    /// The recorded argument count and arguments; count -1 when the opener never ran.
    std::pair<int, std::vector<std::string>> received() const {
        std::ifstream in(dir / "args", std::ios::binary);
        // The script creates this file, so its absence means the script never ran.
        if (!in) return {-1, {}};
        std::stringstream all;
        all << in.rdbuf();
        const std::string text = all.str();
        const size_t newline = text.find('\n');
        std::vector<std::string> args;
        std::string current;
        // Starts after the count line and closes an argument at each NUL, so an empty argument is
        // kept as an empty string: the bytes 1, newline, "abc", NUL give {1, {"abc"}}.
        for (size_t i = newline + 1; i < text.size(); ++i) {
            if (text[i] == '\0') {
                args.push_back(current);
                current.clear();
            } else {
                current += text[i];
            }
        }
        return {std::stoi(text.substr(0, newline)), args};
    }

    fs::path dir;
    std::string oldPath;
};

TEST_F(FakeOpener, AddressArrivesAsOneUntouchedArgument) {
    // A shell would split this at the space, run the touch and the id, and treat the quotes and
    // the bar as syntax. The file "pwned" would then exist, which the last line checks.
    const std::string url = "https://example.org/a b?x=$(touch " + (dir / "pwned").string() + ")&y=`id`;'q'\"|*";
    UrlOpener opener;
    ASSERT_TRUE(opener.open(url));
    // Waiting has to come before received(): the script runs in another process and may not have
    // written its record yet.
    EXPECT_EQ(opener.waitForChildren(), 1);
    const auto [count, args] = received();
    EXPECT_EQ(count, 1);
    ASSERT_EQ(args.size(), 1u);
    EXPECT_EQ(args[0], url);
    EXPECT_FALSE(fs::exists(dir / "pwned")) << "no shell may have read the address";
}

TEST_F(FakeOpener, StoreLinkOpensTheStorePage) {
    UrlPolicy policy;
    policy.storePageBase = "https://store.test/store/apps/";
    UrlOpener opener(policy);
    ASSERT_TRUE(opener.open("market://details?id=org.roadwright.game&hl=en"));
    opener.waitForChildren();
    const auto [count, args] = received();
    ASSERT_EQ(args.size(), 1u);
    EXPECT_EQ(args[0], "https://store.test/store/apps/details?id=org.roadwright.game&hl=en");
}

TEST_F(FakeOpener, RefusedAddressSpawnsNothing) {
    UrlOpener opener;
    // In order: two addresses without a host, one with a newline inside, and one that a program
    // would take for an option.
    for (const char* url : {"file:///etc/passwd", "javascript:alert(1)", "https://example.org/\nx", "--version"}) {
        const Status opened = opener.open(url);
        EXPECT_FALSE(opened) << url;
        EXPECT_EQ(opened.error().rfind("refused '", 0), 0u) << opened.error();
    }
    EXPECT_EQ(opener.open("file:///etc/passwd").error(),
              "refused 'file:///etc/passwd': it is not of the form scheme://host");
    // No child to wait for and no record from the script: the refusal comes before any process is
    // started.
    EXPECT_EQ(opener.waitForChildren(), 0);
    EXPECT_EQ(received().first, -1) << "the opener must not have run";
}

TEST_F(FakeOpener, MissingOpenerProgramIsReportedNotFatal) {
    UrlOpener opener({}, "rw-no-such-opener");
    const Status opened = opener.open("https://example.org");
    EXPECT_FALSE(opened);
    // The system's reason comes back from open() itself, so the caller learns of a missing program
    // without waiting for a child.
    EXPECT_EQ(opened.error(), "cannot start 'rw-no-such-opener': No such file or directory");
    EXPECT_EQ(opener.waitForChildren(), 0);
}

}  // namespace
}  // namespace rw

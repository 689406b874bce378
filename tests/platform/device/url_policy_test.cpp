// Which links may be opened, and what the opener is given for each.
#include <gtest/gtest.h>

#include <string>

#include "platform/device/url_policy.hpp"

namespace rw {
namespace {

// Runs links through a policy's resolve and checks both the verdict and the text handed on. An
// http or https link that is allowed comes out byte for byte, letter case and shell characters
// included, while a market link is rewritten onto storePageBase, so the tests set that field
// before they resolve. A refusal must carry an error text. printableUrl is checked on its own and
// also labels the rows of the table.
TEST(UrlPolicy, WhitelistTable) {
    UrlPolicy policy;
    policy.storePageBase = "https://store.test/store/apps/";
    struct Case {
        std::string url;
        bool allowed;
        std::string opened;  // what the opener receives when allowed
    };
    // The row with a zero byte passes its length, 22: 20 characters of link, the zero and the x.
    // Without the length the string would end at the zero and hold nothing worth refusing.
    const Case cases[] = {
        {"https://example.org/privacy", true, "https://example.org/privacy"},
        {"http://example.org", true, "http://example.org"},
        {"HTTPS://Example.org/A", true, "HTTPS://Example.org/A"},
        {"https://example.org/a b?x=$(id)&y=`id`;'q'", true, "https://example.org/a b?x=$(id)&y=`id`;'q'"},
        {"market://details?id=org.roadwright.game", true, "https://store.test/store/apps/details?id=org.roadwright.game"},
        {"MARKET://details?id=x", true, "https://store.test/store/apps/details?id=x"},
        {"file:///etc/passwd", false, ""},
        {"javascript:alert(1)", false, ""},
        {"ftp://example.org/", false, ""},
        {"smb://host/share", false, ""},
        {"https:example.org", false, ""},
        {"https://", false, ""},
        {"https:///etc/passwd", false, ""},
        {"//example.org", false, ""},
        {"-https://example.org", false, ""},
        {"--help", false, ""},
        {"", false, ""},
        {"https://example.org/\nsecond line", false, ""},
        {"https://example.org/\r", false, ""},
        {std::string("https://example.org/\0x", 22), false, ""},
        {"https://example.org/\x7f", false, ""},
        {"https://example.org/\t", false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(printableUrl(c.url));
        const auto resolved = policy.resolve(c.url);
        EXPECT_EQ(resolved.ok(), c.allowed) << resolved.error();
        // EXPECT_EQ lets the test go on after a mismatch, so the result is tested again before it
        // is dereferenced.
        if (c.allowed && resolved) {
            EXPECT_EQ(*resolved, c.opened);
        }
        if (!c.allowed) {
            EXPECT_FALSE(resolved.error().empty());
        }
    }
}

TEST(UrlPolicy, StoreLinksNeedAnHttpsStorePage) {
    for (const char* base : {"", "http://store.test/", "file:///tmp/"}) {
        UrlPolicy policy;
        policy.storePageBase = base;
        EXPECT_FALSE(policy.resolve("market://details?id=x")) << base;
    }
}

TEST(UrlPolicy, PrintableUrlEscapesWhatCouldForgeALogLine) {
    EXPECT_EQ(printableUrl("https://a/\nerror: fake"), "https://a/\\x0aerror: fake");
    // The backslash is escaped too, as 5c, so a link that spells out \x0a cannot be mistaken for
    // one that held a newline.
    EXPECT_EQ(printableUrl("a\\x0a"), "a\\x5cx0a");
    EXPECT_EQ(printableUrl("plain"), "plain");
}

}  // namespace
}  // namespace rw

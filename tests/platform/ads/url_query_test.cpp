/*
 * Checks that addressWithQuery appends pairs to a base address and percent-encodes their values,
 * so that text from outside stays inside its own parameter.
 */
#include <gtest/gtest.h>

#include "platform/ads/url_query.hpp"

namespace rw {
namespace {

// An '&' or '=' left as it is would start a second parameter, so "a&id=evil" becomes
// "a%26id%3Devil". UTF-8 letters are encoded byte by byte, and a base that already has a '?' is
// continued with '&'. The explicit length of 7 keeps the final NUL in its value.
TEST(UrlQuery, ValuesAreEncodedSoTheyCannotChangeWhereTheLinkGoes) {
    struct Case {
        const char* base;
        std::string value;
        const char* expected;
    };
    const Case cases[] = {
        {"market://details", "com.example.roads", "market://details?id=com.example.roads"},
        {"market://details", "", "market://details?id="},
        {"market://details", "a&id=evil", "market://details?id=a%26id%3Devil"},
        {"market://details", "x y#frag", "market://details?id=x%20y%23frag"},
        {"market://details", "; rm -rf ~", "market://details?id=%3B%20rm%20-rf%20~"},
        {"market://details", std::string("nl\nnul\0", 7), "market://details?id=nl%0Anul%00"},
        {"market://details", "caf\xc3\xa9", "market://details?id=caf%C3%A9"},
        {"https://host/p?hl=en", "v", "https://host/p?hl=en&id=v"},
    };
    for (const Case& c : cases) EXPECT_EQ(addressWithQuery(c.base, {{"id", c.value}}), c.expected) << c.value;
}

// The pairs are not sorted: "id" stays ahead of "hl".
TEST(UrlQuery, SeveralPairsKeepTheirOrder) {
    EXPECT_EQ(addressWithQuery("https://h/p", {{"id", "a"}, {"hl", "en"}}), "https://h/p?id=a&hl=en");
}

}  // namespace
}  // namespace rw

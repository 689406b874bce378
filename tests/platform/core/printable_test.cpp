// Text quoted in a message reaches the terminal as one readable line, whatever bytes it held.
#include <gtest/gtest.h>

#include "platform/core/printable.hpp"

namespace {

TEST(Printable, ControlAndBinaryBytesAreEscapedAndLettersKept) {
    const std::pair<std::string, std::string> cases[] = {
        {"unknown step 'click'", "unknown step 'click'"},
        {"c\x0blick", "c\\x0blick"},
        {"\x1b[2J\x1b]0;title\x07", "\\x1b[2J\\x1b]0;title\\x07"},
        {"line\nbreak\r\tand\x7f", "line\\x0abreak\\x0d\\x09and\\x7f"},
        {std::string("nul\0byte", 8), "nul\\x00byte"},
        {"caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x9a\x9a", "caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x9a\x9a"},  // é, €, a truck
        {"caf\xe9", "caf\\xe9"},                                                        // Latin-1, not UTF-8
        {"\xc0\xaf \xed\xa0\x80 \xf4\x90\x80\x80", "\\xc0\\xaf \\xed\\xa0\\x80 \\xf4\\x90\\x80\\x80"},  // overlong, surrogate, too big
        {"cut \xe2\x82", "cut \\xe2\\x82"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(rw::printable(text), expected);
}

}  // namespace

// Numbers as the loader reads them: exactly the float the C library's strtod makes of the same text, and
// refused when the text is not a whole number.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/content/content_error.hpp"
#include "platform/content/detail/value_reader.hpp"

using namespace rw;
using namespace rw::content;

namespace {

/// Reads `text` as the value of a plain scalar.
float readFloat(const std::string& text) {
    const YamlDocument doc("f.yaml", "v: " + text + "\n");
    return ValueReader("f.yaml", 0).readFloat(doc.root().value(0), "v");
}

TEST(NumberReading, SameFloatAsStrtod) {
    const char* texts[] = {"0",    "-0",    "7",    "2.5",  "-90",     "+1.5",    ".5",
                           "5.",   "0.1",   "0.3",  "1.15", "0.0001",  "007.50",  "-123.456",
                           "3.14159265358979",  "123456789012345",  "0.000000000000001",
                           "1234567890123456789", "3.141592653589793238", "98765432109876543210987",
                           "0.12345678901234567890123", "1e3", "-2.5E-3"};
    for (const char* t : texts) {
        SCOPED_TRACE(t);
        const float expected = float(std::strtod(t, nullptr));
        const float read = readFloat(t);
        EXPECT_EQ(read, expected);
        EXPECT_EQ(std::signbit(read), std::signbit(expected));
    }
}

TEST(NumberReading, NotANumberIsRefused) {
    for (const char* t : {"1.2.3", "-", "+", ".", "1_000", "--1", "1-", "2.5x", "inf", "nan"}) {
        SCOPED_TRACE(t);
        EXPECT_THROW(readFloat(t), ContentError);
    }
}

}  // namespace

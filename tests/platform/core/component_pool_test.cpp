// The component allocator as it ships, seen by the address sanitizer: a live slot is fully usable, a freed one
// and the gap after each slot are not.
#include <gtest/gtest.h>

#include <cstring>

#include "platform/core/component_pool.hpp"

#if defined(__SANITIZE_ADDRESS__)
#define RW_TEST_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define RW_TEST_ASAN 1
#endif
#endif

namespace {

using rw::detail::allocateComponent;
using rw::detail::freeComponent;

TEST(ComponentPool, AFreedSlotComesBackWholeForTheNextComponentOfItsSize) {
    constexpr size_t kSize = 40;
    char* a = static_cast<char*>(allocateComponent(kSize));
    std::memset(a, 0x5a, kSize);
    freeComponent(a, kSize);
    char* b = static_cast<char*>(allocateComponent(kSize));
    EXPECT_EQ(a, b);
    std::memset(b, 0x33, kSize);  // every byte writable again after the slot was poisoned
    char* c = static_cast<char*>(allocateComponent(kSize));
    EXPECT_NE(b, c);
    std::memset(c, 0x11, kSize);
    EXPECT_EQ(b[kSize - 1], 0x33);  // the neighbour's bytes are its own
    freeComponent(b, kSize);
    freeComponent(c, kSize);
}

#if defined(RW_TEST_ASAN) && GTEST_HAS_DEATH_TEST
TEST(ComponentPoolUnderSanitizer, AWritePastAComponentOrIntoAFreedOneIsCaught) {
    constexpr size_t kSize = 48;  // a whole number of grains: the byte after it lies in the gap
    EXPECT_DEATH(
        {
            char* p = static_cast<char*>(allocateComponent(kSize));
            volatile char* past = p + kSize;
            *past = 1;
        },
        "use-after-poison");
    EXPECT_DEATH(
        {
            char* p = static_cast<char*>(allocateComponent(kSize));
            freeComponent(p, kSize);
            volatile char* gone = p;
            *gone = 1;
        },
        "use-after-poison");
}
#endif

}  // namespace

#include "platform/core/component_pool.hpp"

#include <memory>
#include <new>
#include <vector>

// GCC names the address sanitizer with a macro, clang with a feature test.
#if defined(__SANITIZE_ADDRESS__)
#define RW_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define RW_ADDRESS_SANITIZER 1
#endif
#endif
#if defined(RW_ADDRESS_SANITIZER)
#include <sanitizer/asan_interface.h>
#endif

namespace rw::detail {

namespace {
constexpr size_t kGrain = 16;
constexpr size_t kMaxPooled = 1024;  // larger components are rare; they use the ordinary heap
constexpr size_t kChunkBytes = 64 * 1024;

#if defined(RW_ADDRESS_SANITIZER)
// The sanitizers check the allocator that ships: a slot is addressable only while its component lives, and a
// poisoned gap after every slot catches a write past a component's end.
constexpr size_t kGap = 16;
void poison(void* p, size_t size) { __asan_poison_memory_region(p, size); }
void unpoison(void* p, size_t size) { __asan_unpoison_memory_region(p, size); }
#else
constexpr size_t kGap = 0;
void poison(void*, size_t) {}
void unpoison(void*, size_t) {}
#endif

struct SizeClass {
    std::vector<void*> free;  // kept apart from the slots, so a freed slot holds nothing that must stay readable
    char* cursor = nullptr;
    char* end = nullptr;
};

struct Pools {
    // Indexed by rounded size / 16, so 1024 bytes uses slot 64 and the array needs 65 entries.
    SizeClass classes[kMaxPooled / kGrain + 1];
    std::vector<std::unique_ptr<char[]>> chunks;
};

// Never destroyed: a component of a static object may still be freed while the program exits.
Pools& pools() {
    static Pools& p = *new Pools;
    return p;
}

// Rounds up to a multiple of 16: 40 becomes 48, and 48 stays 48.
size_t roundUp(size_t size) { return (size + kGrain - 1) / kGrain * kGrain; }
}  // namespace

void* allocateComponent(size_t size) {
    size = roundUp(size);
    if (size > kMaxPooled) return ::operator new(size);
    SizeClass& sc = pools().classes[size / kGrain];
    void* p;
    if (!sc.free.empty()) {
        p = sc.free.back();
        sc.free.pop_back();
    } else {
        const size_t stride = size + kGap;
        // Compared as a distance: a size class that has no chunk yet holds null pointers, and adding to null
        // is undefined.
        if (static_cast<size_t>(sc.end - sc.cursor) < stride) {
            pools().chunks.emplace_back(new char[kChunkBytes]);
            sc.cursor = pools().chunks.back().get();
            sc.end = sc.cursor + kChunkBytes;
            poison(sc.cursor, kChunkBytes);
        }
        p = sc.cursor;
        sc.cursor += stride;
    }
    unpoison(p, size);
    return p;
}

void freeComponent(void* p, size_t size) {
    size = roundUp(size);
    if (size > kMaxPooled) {
        ::operator delete(p);
        return;
    }
    poison(p, size);
    pools().classes[size / kGrain].free.push_back(p);
}

}  // namespace rw::detail

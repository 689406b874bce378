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

namespace rw::detail {

#if defined(RW_ADDRESS_SANITIZER)
// Under the address sanitizer every component gets its own allocation, so overflows are still caught.
void* allocateComponent(size_t size) { return ::operator new(size); }
void freeComponent(void* p, size_t) { ::operator delete(p); }
#else
namespace {
constexpr size_t kGrain = 16;
constexpr size_t kMaxPooled = 1024;  // larger components are rare; they use the ordinary heap
constexpr size_t kChunkBytes = 64 * 1024;

struct FreeNode {
    FreeNode* next;
};

struct SizeClass {
    FreeNode* free = nullptr;
    char* cursor = nullptr;
    char* end = nullptr;
};

struct Pools {
    SizeClass classes[kMaxPooled / kGrain + 1];
    std::vector<std::unique_ptr<char[]>> chunks;
};

Pools& pools() {
    static Pools p;
    return p;
}

size_t roundUp(size_t size) { return (size + kGrain - 1) / kGrain * kGrain; }
}  // namespace

void* allocateComponent(size_t size) {
    size = roundUp(size);
    if (size > kMaxPooled) return ::operator new(size);
    SizeClass& sc = pools().classes[size / kGrain];
    if (sc.free) {
        FreeNode* n = sc.free;
        sc.free = n->next;
        return n;
    }
    // Compared as a distance: a size class that has no chunk yet holds null pointers, and adding to null
    // is undefined.
    if (static_cast<size_t>(sc.end - sc.cursor) < size) {
        pools().chunks.emplace_back(new char[kChunkBytes]);
        sc.cursor = pools().chunks.back().get();
        sc.end = sc.cursor + kChunkBytes;
    }
    void* p = sc.cursor;
    sc.cursor += size;
    return p;
}

void freeComponent(void* p, size_t size) {
    size = roundUp(size);
    if (size > kMaxPooled) {
        ::operator delete(p);
        return;
    }
    SizeClass& sc = pools().classes[size / kGrain];
    sc.free = new (p) FreeNode{sc.free};
}
#endif

}  // namespace rw::detail

#pragma once
// Many small things that live and die together, taken from a few large blocks: a document of 40,000 nodes
// costs a few dozen allocations instead of one or more per node, and what is handed out never moves.
#include <algorithm>
#include <cstddef>
#include <memory>
#include <vector>

namespace rw::content {

template <class T>
class BlockArena {
public:
    /// `n` value-initialised elements side by side (none for 0). They live as long as the arena.
    T* take(size_t n) {
        if (n > m_free) grow(n);
        T* out = m_next;
        m_next += n;
        m_free -= n;
        return out;
    }

private:
    void grow(size_t n) {
        const size_t size = std::max(n, kBlockSize);
        m_blocks.push_back(std::make_unique<T[]>(size));
        m_next = m_blocks.back().get();
        m_free = size;
    }

    static constexpr size_t kBlockSize = 1024;
    std::vector<std::unique_ptr<T[]>> m_blocks;
    T* m_next = nullptr;
    size_t m_free = 0;
};

}  // namespace rw::content

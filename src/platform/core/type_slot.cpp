/*
 * Hands out slot numbers from 0 upwards, atomically, so concurrent callers get different ones.
 */
#include "platform/core/type_slot.hpp"

#include <atomic>

namespace rw::detail {

size_t nextTypeSlot() {
    static std::atomic<size_t> next{0};
    return next++;
}

}  // namespace rw::detail

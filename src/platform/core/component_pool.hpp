#pragma once
#include <cstddef>

namespace rw::detail {

/// Storage for components: same-sized components made one after another sit next to each other in memory,
/// so the frame loop walks them the way it would walk an array. Main thread only.
void* allocateComponent(size_t size);
void freeComponent(void* p, size_t size);

}  // namespace rw::detail

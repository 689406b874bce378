#pragma once
#include <cstdint>
#include <functional>

namespace rw {

/// A weak handle to a scene object. Slot 0 means none; an old generation means the object is gone.
struct ObjectRef {
    uint32_t slot = 0;
    uint32_t generation = 0;

    bool isNone() const { return slot == 0; }
    bool operator==(const ObjectRef&) const = default;
};

}  // namespace rw

template <>
struct std::hash<rw::ObjectRef> {
    size_t operator()(const rw::ObjectRef& r) const noexcept {
        return std::hash<uint64_t>{}((uint64_t(r.slot) << 32) | r.generation);
    }
};

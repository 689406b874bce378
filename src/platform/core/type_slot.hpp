#pragma once
#include <cstddef>

namespace rw::detail {

size_t nextTypeSlot();

/// A small number for each type that something is kept by, so the look-ups index a vector: hashing a type's
/// name on every look-up cost a few per cent of a headless frame.
template <class T>
size_t typeSlot() {
    static const size_t slot = nextTypeSlot();
    return slot;
}

}  // namespace rw::detail

#pragma once
// Reading a whole text file with a ceiling on its size, so a hostile or mistaken path (a huge file, a folder,
// a device such as /dev/zero) is refused with one clear line instead of filling memory.
#include <cstddef>
#include <string>

#include "platform/core/result.hpp"

namespace rw {

/// The file's bytes, or "PATH: why" when it is missing, not a file, unreadable or larger than `limit` bytes.
/// Pipes are read too, up to the same limit.
Result<std::string> readTextFile(const std::string& path, size_t limit);

}  // namespace rw

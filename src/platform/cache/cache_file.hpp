#pragma once
// Things the game makes at start-up (sprite atlases, synthesised clips) kept on disk between runs, so a start
// does not make them again. A file holds the content key of what was made and a checksum of its bytes; a file
// that is stale (made from other content), cut short, damaged or not one of ours is ignored, and its maker
// makes it afresh and stores it again. Off until a folder is set.
#include <cstddef>
#include <cstdint>
#include <string>

namespace rw::cache_file {

/// The folder for the files; "" (the default) keeps nothing on disk.
void setDirectory(const std::string& directory);
const std::string& directory();
/// $XDG_CACHE_HOME/roadwright when that is an absolute path, else $HOME/.cache/roadwright; "" with neither.
std::string defaultDirectory();

/// Fills `data` with the `size` bytes kept as `name` under `key`; false (and `data` left undefined) when there
/// is no folder, or no valid file of exactly that key and size.
bool load(const std::string& name, uint64_t key, void* data, size_t size);
/// Keeps the bytes for the next run; a failure to write only costs that run's time, so it is logged, not raised.
void store(const std::string& name, uint64_t key, const void* data, size_t size);

/// Adds bytes to a content key (64-bit FNV-1a); start from kKeySeed.
constexpr uint64_t kKeySeed = 1469598103934665603ull;
inline void mixKey(uint64_t& key, const void* data, size_t size) {
    for (size_t i = 0; i < size; ++i) key = (key ^ static_cast<const unsigned char*>(data)[i]) * 1099511628211ull;
}

}  // namespace rw::cache_file

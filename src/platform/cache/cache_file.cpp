/*
 * Keeps one block of bytes per name in a folder, as a fixed header followed by the bytes as they
 * lie in memory. store() fills the header with key, size and checksum, and load() accepts a file
 * only when all of them match. Both find the file through fileFor and do nothing while the folder
 * is empty, so setDirectory must be called first.
 */
#include "platform/cache/cache_file.hpp"

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "platform/core/log.hpp"

namespace rw::cache_file {
namespace {

constexpr char kMagic[8] = {'R', 'W', 'C', 'A', 'C', 'H', 'E', '1'};

// Written and read as raw memory, so a change to these fields needs a new kMagic, or older files
// would be read with the wrong layout.
struct Header {
    char magic[8];
    uint64_t key;
    uint64_t size;
    uint64_t checksum;  ///< of the bytes, so a damaged file is caught before it is used
};

std::string& folder() {
    static std::string dir;
    return dir;
}

// Eight bytes at a time: a clip or an atlas is megabytes, read on every start.
uint64_t checksum(const void* data, size_t size) {
    const auto* p = static_cast<const unsigned char*>(data);
    uint64_t h = kKeySeed ^ size;
    size_t i = 0;
    for (; i + 8 <= size; i += 8) {
        uint64_t word;
        std::memcpy(&word, p + i, 8);
        h = (h ^ word) * 1099511628211ull;
        // Multiplying carries bits only upwards; the shift brings the high ones back down.
        h ^= h >> 29;
    }
    // The bytes left over: 20 bytes make two words and four single steps.
    for (; i < size; ++i) h = (h ^ p[i]) * 1099511628211ull;
    return h;
}

std::filesystem::path fileFor(const std::string& name) {
    std::string safe;
    // 'clip-a b' becomes clip_a_b.bin. Names that differ only in such characters share a file, and
    // the key then tells whose content it holds.
    for (char c : name) safe += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return std::filesystem::path(folder()) / (safe + ".bin");
}

}  // namespace

void setDirectory(const std::string& directory) { folder() = directory; }
const std::string& directory() { return folder(); }

std::string defaultDirectory() {
    const char* cache = std::getenv("XDG_CACHE_HOME");
    if (cache && cache[0] == '/') return std::string(cache) + "/roadwright";
    const char* home = std::getenv("HOME");
    if (home && home[0]) return std::string(home) + "/.cache/roadwright";
    return {};
}

bool load(const std::string& name, uint64_t key, void* data, size_t size) {
    if (folder().empty()) return false;
    std::ifstream in(fileFor(name), std::ios::binary);
    if (!in) return false;
    Header h{};
    if (!in.read(reinterpret_cast<char*>(&h), sizeof h)) return false;
    // Checked before the bytes are read, so a stale file costs only its header and `size` is known
    // to fit.
    if (std::memcmp(h.magic, kMagic, sizeof kMagic) != 0 || h.key != key || h.size != size) return false;
    if (!in.read(static_cast<char*>(data), std::streamsize(size))) return false;
    // Nothing may follow the bytes: a longer file is refused even if its start matches.
    return in.peek() == std::char_traits<char>::eof() && checksum(data, size) == h.checksum;
}

void store(const std::string& name, uint64_t key, const void* data, size_t size) {
    if (folder().empty()) return;
    std::error_code ec;
    std::filesystem::create_directories(folder(), ec);
    const std::filesystem::path file = fileFor(name);
    // Written beside and renamed over, so a run that stops half-way never leaves half a file under the name.
    const std::filesystem::path part = file.string() + "." + std::to_string(::getpid()) + ".part";
    {
        // The enclosing block closes the stream before the rename below.
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        Header h{};
        std::memcpy(h.magic, kMagic, sizeof kMagic);
        h.key = key;
        h.size = size;
        h.checksum = checksum(data, size);
        out.write(reinterpret_cast<const char*>(&h), sizeof h);
        out.write(static_cast<const char*>(data), std::streamsize(size));
        // Forces out buffered bytes, so a full disk shows here and the old file stays in place.
        if (!out.flush()) {
            log::warn("cache: cannot write {}; what it holds is made again next run", part.string());
            std::filesystem::remove(part, ec);
            return;
        }
    }
    std::filesystem::rename(part, file, ec);
    if (ec) log::warn("cache: cannot write {}: {}", file.string(), ec.message());
}

}  // namespace rw::cache_file

/*
 * Keeps painted atlases on disk between runs, one file for a name: a fixed header, then the raw
 * RGBA pixels. store() writes the caller's key, the size and a checksum; load() takes the file
 * only when all of them match, and otherwise returns false so that the caller can paint again.
 * Both do nothing while the shared folder is empty, so setDirectory() has to come first.
 */
#include "platform/sprites/atlas_cache.hpp"

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "platform/core/log.hpp"

namespace rw::atlas_cache {
namespace {

constexpr char kMagic[8] = {'R', 'W', 'A', 'T', 'L', 'A', 'S', '1'};

// Written and read as raw memory, so a change to the fields or their order changes the file
// format, and kMagic has to change with it.
struct Header {
    char magic[8];
    uint64_t key;
    int32_t width, height;
    uint64_t checksum;  ///< of the pixels, so a damaged file is caught before it is drawn
};

std::string& folder() {
    static std::string dir;
    return dir;
}

uint64_t checksum(const std::vector<uint8_t>& bytes) {
    uint64_t h = 1469598103934665603ull;
    // Multiplying after each byte makes the result depend on the order of the bytes; the unsigned
    // product simply wraps at 64 bits.
    for (uint8_t b : bytes) h = (h ^ b) * 1099511628211ull;
    return h;
}

std::filesystem::path fileFor(const std::string& name) {
    std::string safe;
    // The name "hud/2" becomes atlas-hud_2.bin, so a name cannot lead out of the folder.
    for (char c : name) safe += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return std::filesystem::path(folder()) / ("atlas-" + safe + ".bin");
}

}  // namespace

void setDirectory(const std::string& directory) { folder() = directory; }
const std::string& directory() { return folder(); }

std::string defaultDirectory() {
    const char* cache = std::getenv("XDG_CACHE_HOME");
    // A relative path is passed over and HOME is tried instead; with neither, the empty result
    // leaves the cache off.
    if (cache && cache[0] == '/') return std::string(cache) + "/roadwright";
    const char* home = std::getenv("HOME");
    if (home && home[0]) return std::string(home) + "/.cache/roadwright";
    return {};
}

bool load(const std::string& name, uint64_t key, int width, int height, Image2D& image) {
    if (folder().empty()) return false;
    std::ifstream in(fileFor(name), std::ios::binary);
    if (!in) return false;
    Header h{};
    if (!in.read(reinterpret_cast<char*>(&h), sizeof h)) return false;
    // Comparing the size with the caller's first means the buffer below is never sized from a
    // damaged header.
    if (std::memcmp(h.magic, kMagic, sizeof kMagic) != 0 || h.key != key || h.width != width || h.height != height)
        return false;
    std::vector<uint8_t> pixels(size_t(width) * size_t(height) * 4);
    if (!in.read(reinterpret_cast<char*>(pixels.data()), std::streamsize(pixels.size()))) return false;
    // A file with bytes left over after the pixels is refused too. `image` is not touched until
    // every check has passed.
    if (in.peek() != std::char_traits<char>::eof() || checksum(pixels) != h.checksum) return false;
    image.width = width;
    image.height = height;
    image.rgba = std::move(pixels);
    return true;
}

void store(const std::string& name, uint64_t key, const Image2D& image) {
    if (folder().empty()) return;
    std::error_code ec;
    std::filesystem::create_directories(folder(), ec);
    const std::filesystem::path file = fileFor(name);
    // Written beside and renamed over, so a run that stops half-way never leaves half a file under the name.
    const std::filesystem::path part = file.string() + "." + std::to_string(::getpid()) + ".part";
    {
        // The inner block closes the file before the rename. A folder that could not be created
        // shows up here as well, as a failed write at the flush.
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        Header h{};
        std::memcpy(h.magic, kMagic, sizeof kMagic);
        h.key = key;
        h.width = image.width;
        h.height = image.height;
        h.checksum = checksum(image.rgba);
        out.write(reinterpret_cast<const char*>(&h), sizeof h);
        out.write(reinterpret_cast<const char*>(image.rgba.data()), std::streamsize(image.rgba.size()));
        if (!out.flush()) {
            log::warn("sprites: cannot write the atlas cache {}; the art is painted again next run", part.string());
            std::filesystem::remove(part, ec);
            return;
        }
    }
    std::filesystem::rename(part, file, ec);
    if (ec) log::warn("sprites: cannot write the atlas cache {}: {}", file.string(), ec.message());
}

}  // namespace rw::atlas_cache

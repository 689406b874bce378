/*
 * Reads a file into a string in chunks, after checking its kind and size. The size is checked
 * twice because the one reported up front binds neither a pipe nor a file that is still growing.
 */
#include "platform/core/text_file.hpp"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <fstream>

#include <fmt/format.h>

namespace rw {

Result<std::string> readTextFile(const std::string& path, size_t limit) {
    auto refuse = [&](const std::string& why) -> Result<std::string> { return Failure{path + ": " + why}; };
    if (path.empty()) return Failure{"no file named (an empty path)"};
    struct stat info {};
    // Asked before opening, so a folder or device is turned away without being opened.
    if (::stat(path.c_str(), &info) != 0) return refuse(errno == ENOENT ? "no such file" : std::strerror(errno));
    if (S_ISDIR(info.st_mode)) return refuse("is a folder, not a file");
    if (!S_ISREG(info.st_mode) && !S_ISFIFO(info.st_mode)) return refuse("is not a regular file");
    if (S_ISREG(info.st_mode) && size_t(info.st_size) > limit)
        return refuse(fmt::format("is larger than {} bytes", limit));
    std::ifstream in(path, std::ios::binary);
    if (!in) return refuse("cannot be read");
    std::string text;
    if (S_ISREG(info.st_mode)) text.reserve(size_t(info.st_size));
    char chunk[1 << 14];
    // A pipe, or a file that grows while it is read, stops at the limit too.
    while (in.read(chunk, sizeof chunk) || in.gcount() > 0) {
        text.append(chunk, size_t(in.gcount()));
        if (text.size() > limit) return refuse(fmt::format("is larger than {} bytes", limit));
    }
    if (in.bad()) return refuse("cannot be read");
    return text;
}

}  // namespace rw

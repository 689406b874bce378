/*
 * Chooses the content folder: findContentRoot gathers the inputs from the running process and
 * locateContentRoot applies the order of preference to them.
 */
#include "platform/content/content_root.hpp"

#include <cstdlib>
#include <filesystem>

namespace rw {

namespace fs = std::filesystem;

std::string locateContentRoot(const char* env, const std::string& exeDir, const std::string& builtIn) {
    if (env && *env) return env;
    if (!exeDir.empty()) {
        fs::path dir = exeDir;
        for (int up = 0; up <= 6; ++up) {
            // With an error code, a folder that cannot be read counts as no match instead of
            // throwing.
            std::error_code ec;
            if (fs::is_regular_file(dir / "content" / "scenes" / "build.yaml", ec)) return (dir / "content").string();
            // The top folder is its own parent, so the climb stops there.
            if (!dir.has_parent_path() || dir.parent_path() == dir) break;
            dir = dir.parent_path();
        }
    }
    return builtIn;
}

std::string findContentRoot() {
    std::error_code ec;
    // Where the running program lies, on Linux; elsewhere the lookup beside it is skipped.
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return locateContentRoot(std::getenv("RW_CONTENT_DIR"), ec ? std::string() : exe.parent_path().string(),
                             RW_CONTENT_SOURCE_DIR);
}

}  // namespace rw

#include "platform/content/content_root.hpp"

#include <cstdlib>
#include <filesystem>

namespace rw {

namespace fs = std::filesystem;

namespace {
bool holdsContent(const fs::path& dir) {
    std::error_code ec;
    return fs::is_regular_file(dir / "scenes" / "build.yaml", ec);
}
}  // namespace

std::string locateContentRoot(const char* env, const std::string& exeDir, const std::string& builtIn) {
    if (env && *env) return env;
    if (!exeDir.empty()) {
        fs::path dir = exeDir;
        // The installed layout comes before the search upwards: a prefix inside a source tree (a staging
        // folder under build/) must still play the content installed with it.
        if (dir.has_parent_path()) {
            const fs::path installed = dir.parent_path() / "share" / "games" / "roadwright";
            if (holdsContent(installed)) return installed.string();
        }
        for (int up = 0; up <= 6; ++up) {
            if (holdsContent(dir / "content")) return (dir / "content").string();
            if (!dir.has_parent_path() || dir.parent_path() == dir) break;
            dir = dir.parent_path();
        }
    }
    return builtIn;
}

std::string findContentRoot() {
    std::error_code ec;
    // Where the running program lies, on Linux; elsewhere the lookups beside it are skipped.
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return locateContentRoot(std::getenv("ROADWRIGHT_CONTENT"), ec ? std::string() : exe.parent_path().string(),
                             RW_CONTENT_SOURCE_DIR);
}

}  // namespace rw

// A scene file and a prefab file it may use, read and checked against the game's own component types. The
// input is the scene's text, then optionally a line "#prefab" and the text of prefabs/fuzz.yaml; the shipped
// prefabs sit beside it.
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/engine_setup.hpp"
#include "platform/content/content.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/core/type_info.hpp"

namespace {

namespace fs = std::filesystem;

struct Setting {
    fs::path root;
    rw::TypeRegistry types;
    Setting() {
        rw::log::setLevel("off");
        root = fs::temp_directory_path() / ("rw_fuzz_scene_" + std::to_string(getpid()));
        fs::create_directories(root / "scenes");
        fs::create_directories(root / "prefabs");
        for (const auto& e : fs::directory_iterator(fs::path(RW_SOURCE_DIR) / "content" / "prefabs"))
            fs::copy_file(e.path(), root / "prefabs" / e.path().filename(), fs::copy_options::overwrite_existing);
        app::registerGameTypes(types);
    }
    ~Setting() {
        std::error_code ec;
        fs::remove_all(root, ec);
    }
};

void write(const fs::path& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Setting setting;
    const std::string input(reinterpret_cast<const char*>(data), size);
    const size_t split = input.find("\n#prefab\n");
    write(setting.root / "scenes" / "fuzz.yaml", input.substr(0, split));
    write(setting.root / "prefabs" / "fuzz.yaml", split == std::string::npos ? "" : input.substr(split + 9));
    rw::YamlSceneReader reader(setting.types);
    // A refused file is a failure of the Result; anything thrown here is a fault the fuzzer reports.
    auto scene = reader.prepare(rw::SceneEntry{0, "fuzz", (setting.root / "scenes" / "fuzz.yaml").string()});
    if (!scene) return 0;
    for (;;) {
        const rw::Result<bool> ready = (*scene)->advance();
        if (!ready || *ready) break;
    }
    return 0;
}

// The preference store opening whatever file it finds: read, written, closed and opened again. Damaged files
// must be moved aside or read, never crash the game or lose what can be read.
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/core/log.hpp"
#include "platform/store/key_value_store.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    namespace fs = std::filesystem;
    static const fs::path dir = [] {
        rw::log::setLevel("off");
        return fs::temp_directory_path() / ("rw_fuzz_store_" + std::to_string(getpid()));
    }();
    std::error_code ec;
    fs::remove_all(dir, ec);
    fs::create_directories(dir);
    std::ofstream(dir / rw::KeyValueStore::fileName, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), std::streamsize(size));
    bool acknowledged = false;
    {
        rw::KeyValueStore store(dir);
        for (const auto& [key, value] : store.entries()) (void)store.getInt(key), (void)store.getFloat(key);
        // Acknowledged as written to the file; a store kept in memory on purpose says true without one.
        acknowledged = store.setInt("LevelsUnlocked", 3) && !store.filePath().empty();
        store.setString("fuzz", "value");
        store.deleteKey("Music");
    }
    {
        rw::KeyValueStore again(dir);
        if (acknowledged && again.getInt("LevelsUnlocked") != 3)
            __builtin_trap();  // a value written and acknowledged was lost
    }
    fs::remove_all(dir, ec);
    return 0;
}

// Cost of the preference store on a real file: a durable write (committed and synced before it returns) and a
// read. The file lives under the system temporary directory, so the figure depends on that disk.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "platform/store/key_value_store.hpp"

namespace {

class BenchDir {
public:
    BenchDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "rw-bench-store-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed for " + pattern);
        path = pattern;
    }
    ~BenchDir() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    std::filesystem::path path;
};

void BM_StoreWriteDurable(benchmark::State& state) {
    BenchDir dir;
    rw::KeyValueStore store(dir.path);
    if (store.openStatus() != rw::KeyValueStore::OpenStatus::Opened) {
        state.SkipWithError(store.openReport().c_str());
        return;
    }
    int i = 0;
    for (auto _ : state) {
        bool ok = store.setInt("LevelsUnlocked", i++ & 7);
        benchmark::DoNotOptimize(ok);
    }
}
BENCHMARK(BM_StoreWriteDurable)->UseRealTime();

void BM_StoreRead(benchmark::State& state) {
    BenchDir dir;
    rw::KeyValueStore store(dir.path);
    for (int n = 1; n <= 8; ++n) store.setInt("LEVEL_" + std::to_string(n) + "_LOCKED", n > 1);
    store.setInt("LevelsUnlocked", 3);
    for (auto _ : state) benchmark::DoNotOptimize(store.getInt("LevelsUnlocked"));
}
BENCHMARK(BM_StoreRead);

}  // namespace

// Loading a scene file of 1,000 objects with two components each (the size of a busy level), and its parts:
// the YAML parse, and object creation.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "platform/content/content.hpp"
#include "platform/content/detail/yaml_document.hpp"
#include "platform/content/detail/yaml_prepared_scene.hpp"
#include "platform/core/engine.hpp"

namespace {

struct Mover : rw::Component {
    RW_COMPONENT(Mover)
    float speed = 0;
    rw::ObjectRef target;
    static void describe(rw::TypeBuilder<Mover>& t) { t.field("speed", &Mover::speed).field("target", &Mover::target); }
};

struct Look : rw::Component {
    RW_COMPONENT(Look)
    rw::Color tint;
    std::string label;
    static void describe(rw::TypeBuilder<Look>& t) { t.field("tint", &Look::tint).field("label", &Look::label); }
};

// 250 roots with three children each; every object moves towards another root and has a look. Written once
// to a folder of its own, removed when the program ends.
class SceneFile {
public:
    SceneFile() : m_dir(std::filesystem::temp_directory_path() / ("rw_bench_content_" + std::to_string(getpid()))) {
        std::filesystem::create_directories(m_dir / "scenes");
        m_path = (m_dir / "scenes" / "Big.yaml").string();
        std::ofstream out(m_path);
        out << "scene: Big\nobjects:\n";
        auto object = [&out](const std::string& indent, const std::string& name, int i) {
            out << indent << "- name: " << name << "\n"
                << indent << "  position: [" << i << ", 0, " << i * 0.5 << "]\n"
                << indent << "  rotation: [0, " << (i * 7) % 360 << ", 0]\n"
                << indent << "  components:\n"
                << indent << "    - type: Mover\n"
                << indent << "      speed: " << 1 + i % 5 << ".5\n"
                << indent << "      target: Root" << (i * 13) % 250 << "\n"
                << indent << "    - type: Look\n"
                << indent << "      tint: [1, 0.5, 0.25]\n"
                << indent << "      label: piece " << i << "\n";
        };
        for (int r = 0; r < 250; ++r) {
            object("  ", "Root" + std::to_string(r), r);
            out << "    children:\n";
            for (int c = 0; c < 3; ++c) object("      ", "Part" + std::to_string(c), r * 3 + c);
        }
    }
    ~SceneFile() {
        std::error_code ec;
        std::filesystem::remove_all(m_dir, ec);
    }
    const std::string& path() const { return m_path; }

private:
    std::filesystem::path m_dir;
    std::string m_path;
};

const std::string& sceneFile() {
    static const SceneFile file;
    return file.path();
}

rw::TypeRegistry types() {
    rw::TypeRegistry t;
    t.add<Mover>();
    t.add<Look>();
    return t;
}

void BM_LoadScene1000(benchmark::State& state) {
    const rw::TypeRegistry registry = types();
    const std::string& path = sceneFile();
    for (auto _ : state) {
        state.PauseTiming();
        auto engine = std::make_unique<rw::Engine>();
        state.ResumeTiming();
        auto sources = rw::loadSceneFile(engine->world(), registry, path);
        benchmark::DoNotOptimize(sources.ok());
        state.PauseTiming();
        if (engine->world().objectCount() != 1000) state.SkipWithError("wrong object count");
        engine.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LoadScene1000)->Unit(benchmark::kMillisecond);

// The YAML parse alone, to show how much of the load is the parser's.
void BM_ParseSceneYaml1000(benchmark::State& state) {
    const std::string& path = sceneFile();
    for (auto _ : state) {
        rw::content::YamlDocument doc(path);
        benchmark::DoNotOptimize(&doc.root());
    }
}
BENCHMARK(BM_ParseSceneYaml1000)->Unit(benchmark::kMillisecond);

// Object creation alone, from a scene read and checked once: the rest of a load is reading and checking.
void BM_InstantiateScene1000(benchmark::State& state) {
    const rw::TypeRegistry registry = types();
    rw::content::YamlPreparedScene scene(registry, sceneFile());
    for (;;) {
        const rw::Result<bool> ready = scene.advance();
        if (!ready) {
            state.SkipWithError(ready.error().c_str());
            return;
        }
        if (*ready) break;
    }
    for (auto _ : state) {
        state.PauseTiming();
        auto engine = std::make_unique<rw::Engine>();
        state.ResumeTiming();
        benchmark::DoNotOptimize(scene.instantiate(engine->world()).ok());
        state.PauseTiming();
        engine.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_InstantiateScene1000)->Unit(benchmark::kMillisecond);

}  // namespace

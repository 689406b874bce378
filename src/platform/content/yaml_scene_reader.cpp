/*
 * Hands out prepared scenes, reusing a finished reading while its files still match their stamps,
 * and offers a one-call load that bypasses those kept readings.
 */
#include "platform/content/yaml_scene_reader.hpp"

#include "platform/content/detail/yaml_prepared_scene.hpp"
#include "platform/core/world.hpp"

namespace rw {

YamlSceneReader::YamlSceneReader(const TypeRegistry& types) : m_types(types), m_kept(std::make_shared<Kept>()) {}

YamlSceneReader::~YamlSceneReader() = default;

Result<std::unique_ptr<PreparedScene>> YamlSceneReader::prepare(const SceneEntry& entry) {
    if (auto it = m_kept->find(entry.path); it != m_kept->end()) {
        if (it->second->unchanged()) return std::make_unique<content::YamlPreparedScene>(m_types, it->second, onInstantiated);
        // A stale reading goes at once; its replacement is stored only when the new reading
        // completes.
        m_kept->erase(it);
    }
    // Held weakly, so a scene that finishes after the reader is gone finds no map and skips the
    // store.
    std::weak_ptr<Kept> kept = m_kept;
    return std::make_unique<content::YamlPreparedScene>(
        m_types, entry.path, onInstantiated, [kept, path = entry.path](std::shared_ptr<const content::ReadScene> read) {
            if (auto k = kept.lock()) (*k)[path] = std::move(read);
        });
}

size_t YamlSceneReader::keptScenes() const { return m_kept->size(); }

Result<std::vector<ComponentSource>> loadSceneFile(World& world, const TypeRegistry& types, const std::string& path) {
    content::YamlPreparedScene scene(types, path);
    for (;;) {
        const Result<bool> ready = scene.advance();
        if (!ready) return Failure{ready.error()};
        if (*ready) break;
    }
    // Reached only once the whole file has been read and resolved, so a fault in it returns above
    // with the world untouched.
    if (Status built = scene.instantiate(world); !built) return Failure{built.error()};
    return scene.sources();
}

}  // namespace rw

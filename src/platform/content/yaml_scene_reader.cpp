#include "platform/content/yaml_scene_reader.hpp"

#include "platform/content/detail/yaml_prepared_scene.hpp"
#include "platform/core/world.hpp"

namespace rw {

Result<std::unique_ptr<PreparedScene>> YamlSceneReader::prepare(const SceneEntry& entry) {
    return std::make_unique<content::YamlPreparedScene>(m_types, entry.path, onInstantiated);
}

Result<std::vector<ComponentSource>> loadSceneFile(World& world, const TypeRegistry& types, const std::string& path) {
    content::YamlPreparedScene scene(types, path);
    for (;;) {
        const Result<bool> ready = scene.advance();
        if (!ready) return Failure{ready.error()};
        if (*ready) break;
    }
    if (Status built = scene.instantiate(world); !built) return Failure{built.error()};
    return scene.sources();
}

}  // namespace rw

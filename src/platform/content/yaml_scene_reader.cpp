/*
 * Two ways to load a scene file through YamlPreparedScene: prepare() returns it unstarted for the
 * caller to advance, while loadSceneFile() runs it to the end at once.
 */
#include "platform/content/yaml_scene_reader.hpp"

#include "platform/content/detail/yaml_prepared_scene.hpp"
#include "platform/core/world.hpp"

namespace rw {

std::unique_ptr<PreparedScene> YamlSceneReader::prepare(const SceneEntry& entry) {
    return std::make_unique<content::YamlPreparedScene>(m_types, entry.path, onInstantiated);
}

std::vector<ComponentSource> loadSceneFile(World& world, const TypeRegistry& types, const std::string& path) {
    content::YamlPreparedScene scene(types, path);
    // Parsing completes before instantiate() is handed the world.
    while (!scene.advance()) {
    }
    scene.instantiate(world);
    return scene.sources();
}

}  // namespace rw

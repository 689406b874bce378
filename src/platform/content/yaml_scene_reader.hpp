#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/scene_manager.hpp"
#include "platform/core/type_info.hpp"

namespace rw {

/// Where a component created from a scene file was written, for messages that point back at the file.
struct ComponentSource {
    uint64_t componentId = 0;  ///< Component::id()
    std::string file;
    int line = 0;
};

namespace content {
struct ReadScene;
}

/// Reads YAML scene files (format in content/README.md) for the SceneManager. A prepared scene reads and
/// checks everything in advance() — a slice of objects per call, so asynchronous loads report real
/// progress — and creates objects only in instantiate(), so a file with any fault leaves the running scene
/// as it was. Every fault is a failure naming file:line. A scene read once is not read again while its
/// files stay unchanged: going back to the menu or into the next level only creates the objects.
class YamlSceneReader : public SceneReader {
public:
    /// The registry must outlive the reader (the engine's own, usually).
    explicit YamlSceneReader(const TypeRegistry& types);
    ~YamlSceneReader() override;

    Result<std::unique_ptr<PreparedScene>> prepare(const SceneEntry& entry) override;

    /// Called after each instantiate with where every new component was written (the content check uses it).
    std::function<void(const std::vector<ComponentSource>&)> onInstantiated;

    /// Scene files kept read, one each at most.
    size_t keptScenes() const;

private:
    using Kept = std::map<std::string, std::shared_ptr<const content::ReadScene>>;
    const TypeRegistry& m_types;
    std::shared_ptr<Kept> m_kept;  ///< shared with scenes still reading, which may outlive the reader
};

/// Reads a scene file whole and adds its objects to the world in one batch, unloading nothing: for tools and
/// tests. Where each component was written; on a fault in the file, the world is untouched.
Result<std::vector<ComponentSource>> loadSceneFile(World& world, const TypeRegistry& types, const std::string& path);

}  // namespace rw

#pragma once
#include <cstdint>
#include <functional>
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

/// Reads YAML scene files (format in content/README.md) for the SceneManager. A prepared scene reads and
/// checks everything in advance() — a slice of objects per call, so asynchronous loads report real
/// progress — and creates objects only in instantiate(), so a file with any fault leaves the running scene
/// as it was. Every fault is a failure naming file:line.
class YamlSceneReader : public SceneReader {
public:
    /// The registry must outlive the reader (the engine's own, usually).
    explicit YamlSceneReader(const TypeRegistry& types) : m_types(types) {}

    Result<std::unique_ptr<PreparedScene>> prepare(const SceneEntry& entry) override;

    /// Called after each instantiate with where every new component was written (the content check uses it).
    std::function<void(const std::vector<ComponentSource>&)> onInstantiated;

private:
    const TypeRegistry& m_types;
};

/// Reads a scene file whole and adds its objects to the world in one batch, unloading nothing: for tools and
/// tests. Where each component was written; on a fault in the file, the world is untouched.
Result<std::vector<ComponentSource>> loadSceneFile(World& world, const TypeRegistry& types, const std::string& path);

}  // namespace rw

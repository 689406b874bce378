#pragma once
// Scene and prefab documents into ObjectDefs, checking every key, component type and field on the way.
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/content/detail/scene_def.hpp"
#include "platform/content/detail/value_reader.hpp"
#include "platform/content/detail/yaml_document.hpp"

namespace rw::content {

class SceneParser {
public:
    /// `def.files[0]` is the scene file; prefab files are looked up in `prefabDir` and added after it.
    SceneParser(const TypeRegistry& types, SceneDef& def, std::filesystem::path prefabDir);

    /// The scene file's top level: checks its keys and reads the prefab files it lists. Returns the list of
    /// objects, or null when there is none.
    const DocNode* readScene(const DocNode& root);
    /// An object of file `file` and everything below it. References written in it search prefab instance
    /// `scope` first (0: the whole scene).
    ObjectDef parseObject(const DocNode& node, int file, int scope);

private:
    struct Prefab {
        const DocNode* node = nullptr;
        int file = 0;
        enum class State { Unread, Reading, Read } state = State::Unread;
        ObjectDef def;
        size_t objects = 0;  ///< in def, its root included
    };

    void readPrefabFile(const DocNode& item, const ValueReader& scene);
    ObjectDef instanceOf(const DocNode& nameNode, const ValueReader& r, Source at);
    void remapInstances(ObjectDef& o, std::unordered_map<int, int>& ids, Source at);
    /// Adds to the scene's object count; a ContentError at `at` past the limit.
    void countObjects(size_t added, const DocNode& at, const ValueReader& r);
    void addComponent(ObjectDef& o, size_t inherited, const DocNode& node, const ValueReader& r, int scope);

    const TypeRegistry& m_types;
    SceneDef& m_def;
    std::filesystem::path m_prefabDir;
    std::vector<std::unique_ptr<YamlDocument>> m_prefabDocs;
    std::unordered_map<std::string, Prefab> m_prefabs;
    int m_nextInstance = 1;
    size_t m_objects = 0;
    int m_prefabNesting = 0;
};

}  // namespace rw::content

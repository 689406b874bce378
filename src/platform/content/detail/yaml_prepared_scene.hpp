#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/content/detail/reference_resolver.hpp"
#include "platform/content/detail/scene_parser.hpp"
#include "platform/content/detail/yaml_document.hpp"
#include "platform/content/yaml_scene_reader.hpp"

namespace rw::content {

/// A scene file read, checked and its references resolved: all that instantiate() needs. Loads of the same
/// file share it for as long as the scene file and its prefab files stay as they were read.
struct ReadScene {
    /// A file's contents in brief: its length and a hash of its bytes (a write time may not change between
    /// two quick writes).
    struct Stamp {
        size_t size = 0;
        size_t hash = 0;
        bool operator==(const Stamp&) const = default;
    };
    SceneDef def;
    std::vector<FlatObject> flat;
    std::optional<std::vector<Stamp>> stamps;  ///< of def.files when the reading ended; none if one was unreadable

    /// Every file of the scene as it was when read (false when one is gone or cannot be read).
    bool unchanged() const;
};

/// One scene file on its way in: read, then objects checked a slice at a time, then references resolved;
/// nothing touches the world before instantiate().
class YamlPreparedScene : public PreparedScene {
public:
    using Report = std::function<void(const std::vector<ComponentSource>&)>;
    using Keep = std::function<void(std::shared_ptr<const ReadScene>)>;
    /// `report`, when set, hears where every component made by instantiate() was written; `keep`, when set,
    /// is handed the file's reading once it is complete and sound.
    YamlPreparedScene(const TypeRegistry& types, std::string path, Report report = {}, Keep keep = {});
    /// A file read before: ready at once.
    YamlPreparedScene(const TypeRegistry& types, std::shared_ptr<const ReadScene> read, Report report = {});

    Result<bool> advance() override;
    float progress() const override;
    Status instantiate(World& world) override;

    /// Where each component made by the last instantiate was written, in creation order.
    const std::vector<ComponentSource>& sources() const { return m_sources; }

private:
    /// Objects (children included) checked per advance() call.
    static constexpr size_t kObjectsPerSlice = 128;
    enum class Step { Read, Objects, Resolve, Ready };

    void step();
    void read();
    void parseSlice();
    void build(World& world);

    const TypeRegistry& m_types;
    Report m_report;
    Keep m_keep;
    Step m_step = Step::Read;
    std::shared_ptr<ReadScene> m_reading;      ///< until ready
    std::shared_ptr<const ReadScene> m_read;   ///< once ready
    std::unique_ptr<YamlDocument> m_doc;
    std::unique_ptr<SceneParser> m_parser;
    const DocNode* m_objects = nullptr;
    size_t m_nextRoot = 0;
    std::vector<ComponentSource> m_sources;
};

}  // namespace rw::content

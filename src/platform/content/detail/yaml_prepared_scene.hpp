#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/content/detail/reference_resolver.hpp"
#include "platform/content/detail/scene_parser.hpp"
#include "platform/content/detail/yaml_document.hpp"
#include "platform/content/yaml_scene_reader.hpp"

namespace rw::content {

/// One scene file on its way in: read, then objects checked a slice at a time, then references resolved;
/// nothing touches the world before instantiate().
class YamlPreparedScene : public PreparedScene {
public:
    using Report = std::function<void(const std::vector<ComponentSource>&)>;
    /// `report`, when set, hears where every component made by instantiate() was written.
    YamlPreparedScene(const TypeRegistry& types, std::string path, Report report = {});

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
    Step m_step = Step::Read;
    SceneDef m_def;
    std::unique_ptr<YamlDocument> m_doc;
    std::unique_ptr<SceneParser> m_parser;
    const DocNode* m_objects = nullptr;
    size_t m_nextRoot = 0;
    std::vector<FlatObject> m_flat;
    std::vector<ComponentSource> m_sources;
};

}  // namespace rw::content

/*
 * Turns one scene file into world objects in two stages: a reading that fills a ReadScene step by
 * step, and a build that only consumes it. The steps run Read, Objects, Resolve, Ready, passing
 * over Objects when the file lists none; advance() takes one step, while instantiate() takes
 * whatever remains and then builds. Until Ready the result grows in m_reading; afterwards it is
 * the const m_read, which several loads may share.
 */
#include "platform/content/detail/yaml_prepared_scene.hpp"

#include <filesystem>
#include <optional>
#include <string_view>

#include "platform/content/detail/guarded.hpp"
#include "platform/core/text_file.hpp"
#include "platform/core/world.hpp"

namespace rw::content {

namespace {

// The object itself counts too: one with two childless children gives 3.
size_t countObjects(const ObjectDef& o) {
    size_t n = 1;
    for (const auto& c : o.children) n += countObjects(c);
    return n;
}

/// Every file's stamp, in order; nothing when one of them cannot be read, so it is never taken for unchanged.
std::optional<std::vector<ReadScene::Stamp>> stampsOf(const std::deque<std::string>& files) {
    std::vector<ReadScene::Stamp> stamps;
    for (const std::string& file : files) {
        const Result<std::string> bytes = readTextFile(file, YamlDocument::kMaxFileBytes);
        if (!bytes) return std::nullopt;
        stamps.push_back({bytes->size(), std::hash<std::string_view>{}(*bytes)});
    }
    return stamps;
}

}  // namespace

// The first test matters: two empty optionals compare equal, so files unreadable both then and now
// would otherwise pass as unchanged.
bool ReadScene::unchanged() const { return stamps && stampsOf(def.files) == stamps; }

YamlPreparedScene::YamlPreparedScene(const TypeRegistry& types, std::string path, Report report, Keep keep)
    : m_types(types), m_report(std::move(report)), m_keep(std::move(keep)), m_reading(std::make_shared<ReadScene>()) {
    // The scene's own path must be entry 0, because read() opens files[0].
    m_reading->def.files.push_back(std::move(path));
}

// Starts at Ready with m_reading, m_doc and m_parser null, which holds because no step before
// Ready can run any more.
YamlPreparedScene::YamlPreparedScene(const TypeRegistry& types, std::shared_ptr<const ReadScene> read, Report report)
    : m_types(types), m_report(std::move(report)), m_step(Step::Ready), m_read(std::move(read)) {}

Result<bool> YamlPreparedScene::advance() {
    return guarded([this] {
        step();
        return m_step == Step::Ready;
    });
}

void YamlPreparedScene::step() {
    switch (m_step) {
        case Step::Read: read(); break;
        case Step::Objects: parseSlice(); break;
        case Step::Resolve: {
            m_reading->flat = resolveReferences(m_reading->def);
            m_reading->stamps = stampsOf(m_reading->def.files);
            m_parser.reset();
            m_doc.reset();
            // Moving the shared pointer leaves the ReadScene where it is, so the definitions that
            // flat points to keep their addresses.
            m_read = std::move(m_reading);
            m_step = Step::Ready;
            // A step that throws never gets this far, so a faulty file is not handed on.
            if (m_keep) m_keep(m_read);
            break;
        }
        case Step::Ready: break;
    }
}

void YamlPreparedScene::read() {
    SceneDef& def = m_reading->def;
    const std::filesystem::path scene(def.files[0]);
    // Prefabs sit beside the scenes folder: content/scenes/x.yaml uses content/prefabs/.
    m_parser = std::make_unique<SceneParser>(m_types, def, scene.parent_path() / ".." / "prefabs");
    m_doc = std::make_unique<YamlDocument>(def.files[0]);
    // The result points into m_doc, which must therefore live until the last slice is parsed. Null
    // counts as a scene without objects.
    m_objects = m_parser->readScene(m_doc->root());
    if (m_objects) def.roots.reserve(m_objects->size());
    m_step = m_objects && m_objects->size() > 0 ? Step::Objects : Step::Resolve;
}

void YamlPreparedScene::parseSlice() {
    size_t done = 0;
    std::vector<ObjectDef>& roots = m_reading->def.roots;
    // The limit is tested between roots, so a root is never split and each call takes at least
    // one. Roots of 100, 100 and 5 objects take two slices: the first stops at 200, the second
    // parses the last root.
    while (m_nextRoot < m_objects->size() && done < kObjectsPerSlice) {
        roots.push_back(m_parser->parseObject(m_objects->item(m_nextRoot++), 0, 0));
        done += countObjects(roots.back());
    }
    if (m_nextRoot == m_objects->size()) m_step = Step::Resolve;
}

float YamlPreparedScene::progress() const {
    // Reading the file and resolving references weigh as much as one root object each.
    if (m_step == Step::Read) return 0;
    // Must return before m_objects is read, since Resolve has freed the document it points into.
    if (m_step == Step::Ready) return 1;
    const size_t roots = m_objects ? m_objects->size() : 0;
    // With 8 roots this gives 1/10 after the read and 9/10 once all are parsed.
    return float(1 + m_nextRoot) / float(roots + 2);
}

Status YamlPreparedScene::instantiate(World& world) {
    return guarded([&] {
        while (m_step != Step::Ready) step();
        build(world);
    });
}

void YamlPreparedScene::build(World& world) {
    m_sources.clear();
    const std::vector<FlatObject>& flat = m_read->flat;
    // A batch of our own (batches nest): components wake only once every field and reference is set.
    world.beginBatch();
    try {
        std::vector<GameObject*> made(flat.size());
        for (size_t i = 0; i < flat.size(); ++i) {
            const ObjectDef& s = *flat[i].def;
            // Parents must come before their children in flat, or made[parent] would still be null
            // here.
            GameObject& o = world.create(s.name, flat[i].parent < 0 ? nullptr : made[flat[i].parent]);
            if (s.tag != o.tag()) o.setTag(s.tag);
            o.setLayer(s.layer);
            o.setLocalPosition(s.position);
            o.setLocalEulerAngles(s.rotation);
            o.setLocalScale(s.scale);
            if (!s.active) o.setActive(false);
            made[i] = &o;
        }
        // Components wait for a second pass because a reference may point to an object later in
        // the list.
        for (size_t i = 0; i < flat.size(); ++i)
            for (const ComponentDef& cs : flat[i].def->components) {
                Component& c = *made[i]->addComponent(*cs.type);
                if (!cs.enabled) c.setEnabled(false);
                for (const FieldSetting& f : cs.fields) {
                    auto ref = [&](int target) { return target < 0 ? ObjectRef{} : made[target]->ref(); };
                    if (f.field->kind == FieldKind::Object) {
                        f.field->set(c, ref(f.targets[0]));
                    } else if (f.field->kind == FieldKind::ObjectList) {
                        std::vector<ObjectRef> refs;
                        for (int t : f.targets) refs.push_back(ref(t));
                        f.field->set(c, refs);
                    } else {
                        f.field->set(c, f.value);
                    }
                }
                m_sources.push_back({c.id(), m_read->def.files[cs.at.file], cs.at.line});
            }
    } catch (...) {
        // The batch is closed on failure too, so that each begin keeps its matching end.
        world.endBatch();
        throw;
    }
    world.endBatch();
    if (m_report) m_report(m_sources);
}

}  // namespace rw::content

#include "platform/content/detail/yaml_prepared_scene.hpp"

#include <filesystem>

#include "platform/content/detail/guarded.hpp"
#include "platform/core/world.hpp"

namespace rw::content {

namespace {

size_t countObjects(const ObjectDef& o) {
    size_t n = 1;
    for (const auto& c : o.children) n += countObjects(c);
    return n;
}

}  // namespace

YamlPreparedScene::YamlPreparedScene(const TypeRegistry& types, std::string path, Report report)
    : m_types(types), m_report(std::move(report)) {
    m_def.files.push_back(std::move(path));
}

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
        case Step::Resolve:
            m_flat = resolveReferences(m_def);
            m_step = Step::Ready;
            break;
        case Step::Ready: break;
    }
}

void YamlPreparedScene::read() {
    const std::filesystem::path scene(m_def.files[0]);
    // Prefabs sit beside the scenes folder: content/scenes/x.yaml uses content/prefabs/.
    m_parser = std::make_unique<SceneParser>(m_types, m_def, scene.parent_path() / ".." / "prefabs");
    m_doc = std::make_unique<YamlDocument>(m_def.files[0]);
    m_objects = m_parser->readScene(m_doc->root());
    if (m_objects) m_def.roots.reserve(m_objects->size());
    m_step = m_objects && m_objects->size() > 0 ? Step::Objects : Step::Resolve;
}

void YamlPreparedScene::parseSlice() {
    size_t done = 0;
    while (m_nextRoot < m_objects->size() && done < kObjectsPerSlice) {
        m_def.roots.push_back(m_parser->parseObject(m_objects->item(m_nextRoot++), 0, 0));
        done += countObjects(m_def.roots.back());
    }
    if (m_nextRoot == m_objects->size()) m_step = Step::Resolve;
}

float YamlPreparedScene::progress() const {
    // Reading the file and resolving references weigh as much as one root object each.
    if (m_step == Step::Read) return 0;
    if (m_step == Step::Ready) return 1;
    const size_t roots = m_objects ? m_objects->size() : 0;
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
    // A batch of our own (batches nest): components wake only once every field and reference is set.
    world.beginBatch();
    try {
        std::vector<GameObject*> made(m_flat.size());
        for (size_t i = 0; i < m_flat.size(); ++i) {
            const ObjectDef& s = *m_flat[i].def;
            GameObject& o = world.create(s.name, m_flat[i].parent < 0 ? nullptr : made[m_flat[i].parent]);
            if (s.tag != o.tag()) o.setTag(s.tag);
            o.setLayer(s.layer);
            o.setLocalPosition(s.position);
            o.setLocalEulerAngles(s.rotation);
            o.setLocalScale(s.scale);
            if (!s.active) o.setActive(false);
            made[i] = &o;
        }
        for (size_t i = 0; i < m_flat.size(); ++i)
            for (const ComponentDef& cs : m_flat[i].def->components) {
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
                m_sources.push_back({c.id(), m_def.files[cs.at.file], cs.at.line});
            }
    } catch (...) {
        world.endBatch();
        throw;
    }
    world.endBatch();
    if (m_report) m_report(m_sources);
}

}  // namespace rw::content

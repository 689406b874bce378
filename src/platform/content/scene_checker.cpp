/*
 * Loads the scenes one after another into a single engine and tests the contracts of the
 * components each load placed, gathering one line of text per breach. The reader's callback fills
 * the list of placed components during the load; the loop then indexes the world as it stands and
 * looks each component up by id. A breach never stops the run, so one pass reports on the whole
 * list.
 */
#include "platform/content/scene_checker.hpp"

#include <unordered_map>
#include <unordered_set>

#include "platform/content/yaml_scene_reader.hpp"
#include "platform/core/engine.hpp"

namespace rw {

namespace {

/// What the world holds after a load, looked up by every contract of the scene; inactive objects count.
class SceneIndex {
public:
    // Takes a snapshot holding plain object pointers, so it is good only until the world next
    // changes; checkScenes builds a new one after every load.
    explicit SceneIndex(const World& world) {
        world.forEachObject([this](GameObject& o) {
            m_tags.insert(o.tag());
            m_byName[o.name()].push_back(&o);
        });
    }
    bool hasObject(const std::string& name) const { return m_byName.count(name) > 0; }
    bool hasTag(const std::string& tag) const { return m_tags.count(tag) > 0; }
    // Names need not be unique: one object of that name carrying the component is enough.
    bool hasComponentOn(const std::string& name, const std::string& type) const {
        auto it = m_byName.find(name);
        if (it == m_byName.end()) return false;
        for (const GameObject* o : it->second)
            if (o->getComponent(type)) return true;
        return false;
    }

private:
    std::unordered_set<std::string> m_tags;
    std::unordered_map<std::string, std::vector<const GameObject*>> m_byName;
};

void checkRef(const Component& c, const std::string& fieldName, ContractReport& report) {
    const FieldDesc* f = c.type().field(fieldName);
    // The early return also protects the std::get calls below, which throw when the value is of
    // another kind.
    if (!f || (f->kind != FieldKind::Object && f->kind != FieldKind::ObjectList)) {
        report.breach("declares '" + fieldName + "' a required reference, but has no such reference field");
        return;
    }
    const World& world = c.world();
    // Read from the live component rather than the file, so a reference filled in while the scene
    // woke counts as set.
    const FieldValue v = f->get(c);
    if (f->kind == FieldKind::Object) {
        if (!world.alive(std::get<ObjectRef>(v))) report.breach("reference '" + fieldName + "' is not set");
        return;
    }
    const auto& list = std::get<std::vector<ObjectRef>>(v);
    if (list.empty()) report.breach("reference list '" + fieldName + "' is empty");
    // Messages count items from 1: a dead reference at index 0 is reported as item 1. An empty
    // list has had its breach above and adds nothing here.
    for (size_t i = 0; i < list.size(); ++i)
        if (!world.alive(list[i]))
            report.breach("reference list '" + fieldName + "' has no object at item " + std::to_string(i + 1));
}

void checkContract(const Component& c, const SceneIndex& index, ContractReport& report) {
    const Contract& k = c.type().contract;
    for (const auto& name : k.objects)
        if (!index.hasObject(name)) report.breach("needs an object named '" + name + "'");
    for (const auto& tag : k.tags)
        if (!index.hasTag(tag)) report.breach("needs an object tagged '" + tag + "'");
    for (const auto& [name, type] : k.componentsOn) {
        // The missing object is tested first, so it yields one breach that names both needs
        // instead of two.
        if (!index.hasObject(name))
            report.breach("needs an object named '" + name + "' with a " + type);
        else if (!index.hasComponentOn(name, type))
            report.breach("needs a " + type + " on '" + name + "'");
    }
    for (const auto& field : k.requiredRefs) checkRef(c, field, report);
    if (k.custom) k.custom(c, report);
}

}  // namespace

std::vector<std::string> checkScenes(const std::vector<SceneEntry>& scenes, const TypeRegistry& types,
                                     const std::function<void(Engine&)>& setUp) {
    std::vector<std::string> out;
    Engine engine;
    // Set before setUp runs and before the reader binds to this registry, so both see the caller's
    // types.
    engine.types() = types;
    if (setUp) setUp(engine);
    std::vector<ComponentSource> placed;
    auto reader = std::make_shared<YamlSceneReader>(engine.types());
    reader->onInstantiated = [&placed](const std::vector<ComponentSource>& sources) { placed = sources; };
    engine.scenes().setBuildList(scenes);
    engine.scenes().setReader(reader);
    for (const SceneEntry& scene : scenes) {
        placed.clear();
        if (const Status loaded = engine.scenes().loadNow(scene); !loaded) {
            out.push_back(loaded.error());
            continue;
        }
        // Objects kept from earlier scenes are indexed as well and can satisfy a contract, though
        // only components placed by this load are checked.
        const SceneIndex index(engine.world());
        for (const ComponentSource& src : placed) {
            const Component* c = engine.world().component(src.componentId);
            // Removed again while the scene woke: gone already, or on an object that destroys itself at the frame's
            // end (a later copy of a manager that survives scene loads).
            if (!c || c->gameObject().pendingDestroy()) continue;
            // A fresh report per component ties each breach to the right entry, as in "a.yaml:12:
            // Door on 'Gate': reference 'target' is not set".
            ContractReport report;
            checkContract(*c, index, report);
            for (const auto& breach : report.breaches())
                out.push_back(src.file + ":" + std::to_string(src.line) + ": " + c->type().name + " on '" +
                              c->gameObject().name() + "': " + breach);
        }
    }
    return out;
}

}  // namespace rw

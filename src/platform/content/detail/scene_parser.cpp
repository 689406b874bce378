/*
 * Turns the nodes of a scene file and its prefab files into ObjectDefs, stopping at the first key,
 * type or value it refuses. readScene has to run first: it indexes the prefabs by name without
 * reading their bodies and hands back the list whose entries parseObject takes. An entry that
 * names a prefab starts as a copy of that prefab's template, which the same parseObject reads at
 * first use and the parser keeps; the entry's own keys are then laid over the copy. Instance ids
 * and the object count run on across calls, so one parser serves one scene.
 */
#include "platform/content/detail/scene_parser.hpp"

#include "platform/content/detail/name_suggestion.hpp"

namespace rw::content {

namespace {

// Feeds only the suggestion in the error message; the branches of readScene decide what is
// accepted, so a new key belongs in both places.
const std::vector<std::string> kSceneKeys = {"scene", "prefabs", "objects"};
/// Our largest scene has a few hundred objects. Prefabs of prefabs multiply, so a small file could otherwise
/// ask for millions; and each level of nesting is a level of the reader's stack.
constexpr size_t kMaxObjects = 100'000;
constexpr int kMaxPrefabNesting = 32;

// Counts the object itself and everything below it: a root with two children, one of which has a
// child, gives 4.
size_t objectsIn(const ObjectDef& o) {
    size_t n = 1;
    for (const ObjectDef& child : o.children) n += objectsIn(child);
    return n;
}

// As with kSceneKeys, for suggestions only: the branches in parseObject do the accepting.
const std::vector<std::string> kObjectKeys = {"name",     "prefab",   "tag",   "active",     "layer",
                                              "position", "rotation", "scale", "components", "children"};

}  // namespace

// Keeps references to `types` and `def`, so both must outlive the parser.
SceneParser::SceneParser(const TypeRegistry& types, SceneDef& def, std::filesystem::path prefabDir)
    : m_types(types), m_def(def), m_prefabDir(std::move(prefabDir)) {}

const DocNode* SceneParser::readScene(const DocNode& root) {
    ValueReader r(m_def.files[0], 0);
    // A scene file emptied by mistake would load a blank scene and pass every check.
    if (root.isNull()) r.fail(root, "the scene file is empty");
    if (!root.isMap()) r.fail(root, "expected a scene (a map with 'objects'), found " + describeNode(root));
    r.checkKeys(root);
    const DocNode* objects = nullptr;
    // The keys may come in any order: `objects` is only remembered here and parsed after this
    // returns, when every listed prefab is known.
    for (size_t i = 0; i < root.size(); ++i) {
        const DocNode& k = root.key(i);
        const DocNode& v = root.value(i);
        if (k.text == "scene") {
            r.readString(v, "scene");
        } else if (k.text == "prefabs") {
            // Called for its checks; the loop goes over the nodes instead, so that a missing file
            // is reported at the line that lists it.
            r.readStringList(v, "prefabs");
            for (size_t j = 0; j < v.size(); ++j) readPrefabFile(v.item(j), r);
        } else if (k.text == "objects") {
            if (!v.isSequence() && !v.isNull())
                r.fail(v, "objects: expected a list of objects, found " + describeNode(v));
            objects = v.isNull() ? nullptr : &v;
        } else {
            r.fail(k, "unknown key '" + k.text + "' of the scene" + suggestName(k.text, kSceneKeys));
        }
    }
    return objects;
}

// Registers the prefabs of one file by name. Bodies wait for instanceOf, so prefabs may use one
// another whatever the order of files and entries.
void SceneParser::readPrefabFile(const DocNode& item, const ValueReader& scene) {
    // Normalised so that "cars.yaml" and "./cars.yaml" compare equal below. This works on the text
    // of the path alone and does not follow links.
    const std::string path = (m_prefabDir / item.text).lexically_normal().string();
    for (const auto& f : m_def.files)
        if (f == path) return;  // listed twice: one read is enough
    // With an error code the check returns false instead of throwing, so a path that cannot be
    // examined also ends in the message at the scene's line.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) scene.fail(item, "no prefab file '" + path + "'");
    // The document must live as long as the parser, because Prefab::node points into its tree.
    m_prefabDocs.push_back(std::make_unique<YamlDocument>(path));
    const DocNode& root = m_prefabDocs.back()->root();
    const int file = int(m_def.files.size());
    m_def.files.push_back(path);
    ValueReader r(m_def.files.back(), file);
    // An empty prefab file just defines nothing, unlike an empty scene file.
    if (root.isNull()) return;
    if (!root.isMap()) r.fail(root, "expected a map with 'prefabs', found " + describeNode(root));
    r.checkKeys(root);
    for (size_t i = 0; i < root.size(); ++i) {
        const DocNode& k = root.key(i);
        const DocNode& list = root.value(i);
        if (k.text != "prefabs")
            r.fail(k, "unknown key '" + k.text + "' of a prefab file" + suggestName(k.text, {"prefabs"}));
        if (!list.isSequence()) r.fail(list, "prefabs: expected a list of objects, found " + describeNode(list));
        for (size_t j = 0; j < list.size(); ++j) {
            const DocNode& entry = list.item(j);
            if (!entry.isMap()) r.fail(entry, "expected a prefab (a map with 'name'), found " + describeNode(entry));
            const DocNode* nameNode = entry.find("name");
            if (!nameNode) r.fail(entry, "prefab has no 'name'");
            const std::string name = r.readString(*nameNode, "name");
            // Names are shared by all prefab files, so a repeat in another file is refused too.
            auto [it, added] = m_prefabs.try_emplace(name);
            if (!added) {
                const Prefab& first = it->second;
                r.fail(*nameNode, "prefab '" + name + "' is already defined at " + m_def.files[first.file] + ":" +
                                      std::to_string(first.node->line));
            }
            it->second.node = &entry;
            it->second.file = file;
        }
    }
}

// Reads the template at its first use, then returns a copy with instance ids of its own. `at` is
// the line of the object that places the instance.
ObjectDef SceneParser::instanceOf(const DocNode& nameNode, const ValueReader& r, Source at) {
    const std::string name = r.readString(nameNode, "prefab");
    auto it = m_prefabs.find(name);
    if (it == m_prefabs.end()) {
        std::vector<std::string> known;
        for (const auto& [n, p] : m_prefabs) known.push_back(n);
        r.fail(nameNode, "unknown prefab '" + name + "'" + suggestName(name, known));
    }
    Prefab& p = it->second;
    // Reading means that this template is still being parsed further up the call stack, so a loop
    // through other prefabs (A holds B, B holds A) is caught as well.
    if (p.state == Prefab::State::Reading) r.fail(nameNode, "prefab '" + name + "' contains an instance of itself");
    if (p.state == Prefab::State::Unread) {
        // Counts the templates being read at one time: 32 may be open, and the 33rd is refused.
        // One already read needs no further recursion and skips this.
        if (m_prefabNesting == kMaxPrefabNesting)
            r.fail(nameNode, "prefabs nested deeper than " + std::to_string(kMaxPrefabNesting) + " levels");
        p.state = Prefab::State::Reading;
        ++m_prefabNesting;
        // The id is taken before parsing because references in the body record it as their scope.
        // Ids start at 1, since 0 stands for the whole scene.
        const int id = m_nextInstance++;
        p.def = parseObject(*p.node, p.file, id);
        // Added after parsing, as the assignment replaces p.def. If the template's root is itself
        // an instance, its inner id is already there and this one joins it.
        p.def.instanceIds.push_back(id);
        --m_prefabNesting;
        p.state = Prefab::State::Read;
        p.objects = objectsIn(p.def);
    }
    // Counted before the copy is made: the copy is what would run out of memory.
    countObjects(p.objects, nameNode, r);
    ObjectDef copy = p.def;
    std::unordered_map<int, int> ids;
    remapInstances(copy, ids, at);
    return copy;
}

// Each copy of a template gets instance ids of its own, so references inside one copy find that copy's
// wheels and not another's. An instance root always comes before the objects whose references name it.
// The copy's components report the line that places the instance: that is where a content check points.
void SceneParser::remapInstances(ObjectDef& o, std::unordered_map<int, int>& ids, Source at) {
    // The right side is evaluated first, so the map is keyed by the old id. A template read as 1
    // with no prefabs inside gives its first copy 2 and its second 3, and references of scope 1
    // follow.
    for (int& id : o.instanceIds) id = ids[id] = m_nextInstance++;
    for (auto& c : o.components) {
        c.at = at;
        for (auto& f : c.fields)
            for (auto& ref : f.refs)
                if (ref.scope != 0) ref.scope = ids.at(ref.scope);
    }
    for (auto& child : o.children) remapInstances(child, ids, at);
}

// `scope` belongs to the text being read: overrides and children written on an instance keep the
// writer's scope, not that of the prefab they extend.
ObjectDef SceneParser::parseObject(const DocNode& node, int file, int scope) {
    ValueReader r(m_def.files[file], file);
    if (!node.isMap()) r.fail(node, "expected an object (a map with 'name'), found " + describeNode(node));
    r.checkKeys(node);
    const DocNode* nameNode = node.find("name");
    const DocNode* prefabNode = node.find("prefab");
    ObjectDef o;
    size_t inherited = 0;
    if (prefabNode) {
        o = instanceOf(*prefabNode, r, r.at(node));
        // Marks off the template's components. It stays fixed while entries are added, so two new
        // components of one type on the same object remain two.
        inherited = o.components.size();
    } else if (!nameNode) {
        r.fail(node, "object has no 'name'");
    } else {
        // Only a plain object counts itself; instanceOf has already counted an instance whole.
        countObjects(1, node, r);
    }
    // Read ahead of the other keys so that their messages can name the object. An instance without
    // a name keeps its template's.
    if (nameNode) o.name = r.readString(*nameNode, "name");
    o.at = r.at(node);
    for (size_t i = 0; i < node.size(); ++i) {
        const DocNode& k = node.key(i);
        const DocNode& v = node.value(i);
        const std::string& key = k.text;
        if (key == "name" || key == "prefab") continue;
        if (key == "tag") {
            o.tag = r.readString(v, ValueName::of("tag", o.name));
        } else if (key == "active") {
            o.active = r.readBool(v, ValueName::of("active", o.name));
        } else if (key == "layer") {
            o.layer = r.readInt(v, ValueName::of("layer", o.name));
        } else if (key == "position") {
            o.position = r.readVector3(v, ValueName::of("position", o.name));
        } else if (key == "rotation") {
            o.rotation = r.readVector3(v, ValueName::of("rotation", o.name));
        } else if (key == "scale") {
            o.scale = r.readScale(v, ValueName::of("scale", o.name));
        } else if (key == "components" || key == "children") {
            // A key with nothing after it is refused here, while an empty `objects` in the scene
            // is accepted.
            if (!v.isSequence())
                r.fail(v, ValueName::of(key, o.name).str() + ": expected a list, found " + describeNode(v));
            if (key == "components")
                o.components.reserve(o.components.size() + v.size());
            else
                o.children.reserve(o.children.size() + v.size());
            for (size_t j = 0; j < v.size(); ++j) {
                if (key == "components")
                    addComponent(o, inherited, v.item(j), r, scope);
                else
                    o.children.push_back(parseObject(v.item(j), file, scope));
            }
        } else {
            r.fail(k, "unknown key '" + key + "' of '" + o.name + "'" + suggestName(key, kObjectKeys));
        }
    }
    return o;
}

// The limit itself is allowed: 100,000 passes and 100,001 fails.
void SceneParser::countObjects(size_t added, const DocNode& at, const ValueReader& r) {
    m_objects += added;
    if (m_objects > kMaxObjects)
        r.fail(at, "the scene would hold more than " + std::to_string(kMaxObjects) + " objects");
}

void SceneParser::addComponent(ObjectDef& o, size_t inherited, const DocNode& node, const ValueReader& r,
                               int scope) {
    if (!node.isMap()) r.fail(node, "expected a component (a map with 'type'), found " + describeNode(node));
    r.checkKeys(node);
    const DocNode* typeNode = node.find("type");
    if (!typeNode) r.fail(node, "component has no 'type'");
    const std::string typeName = r.readString(*typeNode, "type");
    const TypeInfo* type = m_types.find(typeName);
    if (!type) r.fail(*typeNode, "unknown component type '" + typeName + "'" + suggestName(typeName, m_types.names()));

    // On a prefab instance an entry overrides the template's component of its type; otherwise it adds one.
    ComponentDef* target = nullptr;
    // Takes the first match, so when a template has two components of one type, entries of that
    // type all go to the first.
    for (size_t i = 0; i < inherited && !target; ++i)
        if (o.components[i].type == type) target = &o.components[i];
    if (!target) {
        target = &o.components.emplace_back();
        target->type = type;
        // Cannot wrap below zero, because `type` was found in this map.
        target->fields.reserve(node.size() - 1);  // every key but `type` may be a field
    }
    // An overridden component reports its own entry's line instead of the line of the instance.
    target->at = r.at(node);
    for (size_t i = 0; i < node.size(); ++i) {
        const DocNode& k = node.key(i);
        const DocNode& v = node.value(i);
        if (k.text == "type") continue;
        // Handled before the field lookup, so it works for every type without being one of its
        // fields.
        if (k.text == "enabled") {
            target->enabled = r.readBool(v, ValueName::member(type->name, "enabled"));
            continue;
        }
        const FieldDesc* field = type->field(k.text);
        if (!field) {
            std::vector<std::string> known = {"enabled"};
            for (const auto& f : type->fields) known.push_back(f.name);
            r.fail(k, "unknown field '" + k.text + "' of " + type->name + suggestName(k.text, known));
        }
        // Replaces the template's setting of the same field; fields not named here keep theirs.
        target->set(r.readField(*field, v, ValueName::member(type->name, k.text), scope));
    }
}

}  // namespace rw::content

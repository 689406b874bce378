/*
 * Flattens the object tree into a list, parents first, and turns each written reference into an
 * index into that list. The constructor must finish the list and both indexes before run()
 * resolves anything, since a reference may name an object that comes later. run() moves the list
 * out, so a Resolver serves once. The list points into the SceneDef, whose object vectors must not
 * be resized while it is in use.
 */
#include "platform/content/detail/reference_resolver.hpp"

#include <unordered_map>

#include "platform/content/content_error.hpp"

namespace rw::content {

namespace {

class Resolver {
public:
    explicit Resolver(SceneDef& def) : m_def(def) {
        for (auto& root : def.roots) add(root, -1);
        m_byPath.reserve(m_flat.size());
        m_byName.reserve(m_flat.size());
        for (int i = 0; i < int(m_flat.size()); ++i) {
            // Siblings may share a name, so even a full path can lead to several objects; that is
            // an error only if a reference uses it.
            m_byPath[m_flat[i].path].push_back(i);
            m_byName[m_flat[i].def->name].push_back(i);
            // An object that is the root of nested prefab instances has several ids, all leading
            // to the same index.
            for (int id : m_flat[i].def->instanceIds) m_instanceRoot[id] = i;
        }
    }

    std::vector<FlatObject> run() {
        for (auto& o : m_flat)
            for (auto& c : o.def->components)
                for (auto& f : c.fields) {
                    // Targets stay parallel to refs, one per entry, and clearing first replaces
                    // the results of any earlier resolve.
                    f.targets.clear();
                    f.targets.reserve(f.refs.size());
                    for (const auto& ref : f.refs) f.targets.push_back(target(ref, c, f));
                }
        return std::move(m_flat);
    }

private:
    void add(ObjectDef& o, int parent) {
        // Children are given the index, not a pointer, because the list may reallocate as it
        // grows.
        const int index = int(m_flat.size());
        m_flat.push_back({&o, parent, parent < 0 ? o.name : m_flat[parent].path + "/" + o.name});
        for (auto& child : o.children) add(child, index);
    }

    // Climbs the parent links; the root itself counts as inside.
    bool inside(int index, int root) const {
        for (int at = index; at >= 0; at = m_flat[at].parent)
            if (at == root) return true;
        return false;
    }

    const std::vector<int>& lookup(const std::unordered_map<std::string, std::vector<int>>& map,
                                   const std::string& key) const {
        // A shared empty list lets a miss be returned by reference too.
        static const std::vector<int> none;
        auto it = map.find(key);
        return it == map.end() ? none : it->second;
    }

    // Adds the `candidates` below `root` (all of them when root < 0) to `found`.
    void addWithin(const std::vector<int>& candidates, int root, std::vector<int>& found) const {
        for (int c : candidates)
            if (root < 0 || inside(c, root)) found.push_back(c);
    }

    // Adds the objects `path` names below `root` (anywhere when root < 0) to the empty `found`: by path, else
    // by name.
    void matches(const std::string& path, int root, std::vector<int>& found) const {
        // In an instance rooted at "Yard/Truck", "Axle/Wheel" is looked up as
        // "Yard/Truck/Axle/Wheel". The check against the root still matters there, since two
        // trucks may share that path.
        if (root < 0)
            addWithin(lookup(m_byPath, path), root, found);
        else
            addWithin(lookup(m_byPath, m_flat[root].path + "/" + path), root, found);
        if (found.empty()) addWithin(lookup(m_byName, path), root, found);
    }

    int target(const RefPath& ref, const ComponentDef& c, const FieldSetting& f) {
        if (ref.path.empty()) return -1;
        std::vector<int>& found = m_found;
        found.clear();
        // The scope must be an id found in the tree, or at() throws. The whole scene is searched
        // only when the instance holds no match; several matches inside it are an error, not a
        // reason to look further.
        if (ref.scope != 0) matches(ref.path, m_instanceRoot.at(ref.scope), found);
        if (found.empty()) matches(ref.path, -1, found);
        if (found.size() == 1) return found[0];
        const std::string& file = m_def.files[ref.at.file];
        const std::string what = c.type->name + "." + f.field->name;
        if (found.empty()) throw ContentError(file, ref.at.line, what + ": no object '" + ref.path + "' in the scene");
        std::string where;
        // At most three places are listed: two read "A and B", three "A, B and C", and five "A, B,
        // C, ...".
        for (size_t i = 0; i < found.size() && i < 3; ++i)
            where += (i == 0 ? "" : i + 1 == found.size() ? " and " : ", ") + m_flat[found[i]].path;
        if (found.size() > 3) where += ", ...";
        throw ContentError(file, ref.at.line,
                           what + ": '" + ref.path + "' is not unique: " + std::to_string(found.size()) +
                               " objects, at " + where);
    }

    SceneDef& m_def;
    std::vector<FlatObject> m_flat;
    std::unordered_map<std::string, std::vector<int>> m_byPath;
    std::unordered_map<std::string, std::vector<int>> m_byName;
    std::unordered_map<int, int> m_instanceRoot;
    std::vector<int> m_found;  // one reference's matches, kept to spare an allocation per reference
};

}  // namespace

std::vector<FlatObject> resolveReferences(SceneDef& def) { return Resolver(def).run(); }

}  // namespace rw::content

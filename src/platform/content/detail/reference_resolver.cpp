#include "platform/content/detail/reference_resolver.hpp"

#include <unordered_map>

#include "platform/content/content_error.hpp"

namespace rw::content {

namespace {

class Resolver {
public:
    explicit Resolver(SceneDef& def) : m_def(def) {
        for (auto& root : def.roots) add(root, -1);
        for (int i = 0; i < int(m_flat.size()); ++i) {
            m_byPath[m_flat[i].path].push_back(i);
            m_byName[m_flat[i].def->name].push_back(i);
            for (int id : m_flat[i].def->instanceIds) m_instanceRoot[id] = i;
        }
    }

    std::vector<FlatObject> run() {
        for (auto& o : m_flat)
            for (auto& c : o.def->components)
                for (auto& f : c.fields) {
                    f.targets.clear();
                    for (const auto& ref : f.refs) f.targets.push_back(target(ref, c.type->name + "." + f.field->name));
                }
        return std::move(m_flat);
    }

private:
    void add(ObjectDef& o, int parent) {
        const int index = int(m_flat.size());
        m_flat.push_back({&o, parent, parent < 0 ? o.name : m_flat[parent].path + "/" + o.name});
        for (auto& child : o.children) add(child, index);
    }

    bool inside(int index, int root) const {
        for (int at = index; at >= 0; at = m_flat[at].parent)
            if (at == root) return true;
        return false;
    }

    const std::vector<int>& lookup(const std::unordered_map<std::string, std::vector<int>>& map,
                                   const std::string& key) const {
        static const std::vector<int> none;
        auto it = map.find(key);
        return it == map.end() ? none : it->second;
    }

    // The matches of `candidates` below `root` (all of them when root < 0).
    std::vector<int> within(const std::vector<int>& candidates, int root) const {
        if (root < 0) return candidates;
        std::vector<int> out;
        for (int c : candidates)
            if (inside(c, root)) out.push_back(c);
        return out;
    }

    // First by path, then by name; the first step that finds anything decides.
    std::vector<int> matches(const std::string& path, int root) const {
        const std::string full = root < 0 ? path : m_flat[root].path + "/" + path;
        std::vector<int> found = within(lookup(m_byPath, full), root);
        if (found.empty()) found = within(lookup(m_byName, path), root);
        return found;
    }

    int target(const RefPath& ref, const std::string& what) const {
        if (ref.path.empty()) return -1;
        std::vector<int> found;
        if (ref.scope != 0) found = matches(ref.path, m_instanceRoot.at(ref.scope));
        if (found.empty()) found = matches(ref.path, -1);
        const std::string& file = m_def.files[ref.at.file];
        if (found.empty()) throw ContentError(file, ref.at.line, what + ": no object '" + ref.path + "' in the scene");
        if (found.size() > 1) {
            std::string where;
            for (size_t i = 0; i < found.size() && i < 3; ++i)
                where += (i == 0 ? "" : i + 1 == found.size() ? " and " : ", ") + m_flat[found[i]].path;
            if (found.size() > 3) where += ", ...";
            throw ContentError(file, ref.at.line,
                               what + ": '" + ref.path + "' is not unique: " + std::to_string(found.size()) +
                                   " objects, at " + where);
        }
        return found[0];
    }

    SceneDef& m_def;
    std::vector<FlatObject> m_flat;
    std::unordered_map<std::string, std::vector<int>> m_byPath;
    std::unordered_map<std::string, std::vector<int>> m_byName;
    std::unordered_map<int, int> m_instanceRoot;
};

}  // namespace

std::vector<FlatObject> resolveReferences(SceneDef& def) { return Resolver(def).run(); }

}  // namespace rw::content

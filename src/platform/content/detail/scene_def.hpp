#pragma once
// A scene file read and checked, before any object exists: what instantiate() turns into objects.
#include <deque>
#include <string>
#include <vector>

#include "platform/core/math.hpp"
#include "platform/core/type_info.hpp"

namespace rw::content {

/// Where something was written: an index into SceneDef::files and a 1-based line.
struct Source {
    int file = 0;
    int line = 1;
};

/// An object reference as written: a path, or empty for none.
struct RefPath {
    std::string path;
    Source at;
    int scope = 0;  ///< the prefab instance whose objects are searched first; 0 = the whole scene
};

struct FieldSetting {
    const FieldDesc* field = nullptr;
    FieldValue value;            ///< every kind but references
    std::vector<RefPath> refs;   ///< Object: one entry; ObjectList: one per item
    std::vector<int> targets;    ///< filled by the resolver: flat object index per ref, -1 for none
};

struct ComponentDef {
    const TypeInfo* type = nullptr;
    bool enabled = true;
    std::vector<FieldSetting> fields;
    Source at;

    /// A later setting of the same field replaces the earlier one (prefab overrides).
    void set(FieldSetting setting);
};

struct ObjectDef {
    std::string name;
    std::string tag = "Untagged";
    bool active = true;
    int layer = 0;
    Vec3 position{0};
    Vec3 rotation{0};  ///< Euler degrees
    Vec3 scale{1};
    std::vector<ComponentDef> components;
    std::vector<ObjectDef> children;
    Source at;
    /// Prefab instances rooted here: one, or more when a prefab's root is itself an instance of another.
    std::vector<int> instanceIds;
};

struct SceneDef {
    std::deque<std::string> files;  ///< the scene file first, then its prefab files; a deque keeps names in place
    std::vector<ObjectDef> roots;
};

inline void ComponentDef::set(FieldSetting setting) {
    for (auto& f : fields)
        if (f.field == setting.field) {
            f = std::move(setting);
            return;
        }
    fields.push_back(std::move(setting));
}

}  // namespace rw::content

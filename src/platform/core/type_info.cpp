/*
 * Finds component types by name, and within a type its fields and methods, for scene files and
 * calls by name. An unknown name gives null, which the caller must check.
 */
#include "platform/core/type_info.hpp"

#include <algorithm>

namespace rw {

const char* fieldKindName(FieldKind kind) {
    switch (kind) {
        case FieldKind::Bool: return "bool";
        case FieldKind::Int: return "int";
        case FieldKind::Float: return "float";
        case FieldKind::String: return "string";
        case FieldKind::Vector2: return "vector2";
        case FieldKind::Vector3: return "vector3";
        case FieldKind::Color: return "colour";
        case FieldKind::Enum: return "enum";
        case FieldKind::Object: return "object reference";
        case FieldKind::ObjectList: return "list of object references";
        case FieldKind::FloatList: return "list of floats";
        case FieldKind::StringList: return "list of strings";
    }
    // Reached only by a value outside the enum; with no default case, compilers can warn when a
    // new kind is left out.
    return "?";
}

// Scans in declaration order, so the first of two fields with the same name wins.
const FieldDesc* TypeInfo::field(const std::string& fieldName) const {
    for (const auto& f : fields)
        if (f.name == fieldName) return &f;
    return nullptr;
}

const MethodFn* TypeInfo::method(const std::string& methodName) const {
    auto it = methods.find(methodName);
    return it == methods.end() ? nullptr : &it->second;
}

// Float methods have their own map, apart from those taking an int or nothing, so one name can
// exist in both.
const FloatMethodFn* TypeInfo::floatMethod(const std::string& methodName) const {
    auto it = floatMethods.find(methodName);
    return it == floatMethods.end() ? nullptr : &it->second;
}

const TypeInfo* TypeRegistry::find(const std::string& name) const {
    auto it = m_types.find(name);
    return it == m_types.end() ? nullptr : it->second;
}

std::vector<std::string> TypeRegistry::names() const {
    std::vector<std::string> out;
    for (const auto& [name, info] : m_types) out.push_back(name);
    // The hash map has no defined order; sorting makes the list repeatable.
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace rw

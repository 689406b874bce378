#pragma once
// What the engine knows of each component type: its name, how to make one, the fields a scene file may set,
// the methods callable by name (delayed calls, tween completions, messages, buttons) and what it expects of
// the scene it lives in. Types register explicitly, one registration function per module.
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <variant>
#include <vector>

#include "platform/core/math.hpp"
#include "platform/core/object_ref.hpp"
#include "platform/core/type_slot.hpp"

namespace rw {

class Component;

enum class FieldKind { Bool, Int, Float, String, Vector2, Vector3, Color, Enum, Object, ObjectList, FloatList, StringList };
const char* fieldKindName(FieldKind kind);

using FieldValue = std::variant<bool, int, float, std::string, Vec2, Vec3, Color, ObjectRef, std::vector<ObjectRef>,
                                std::vector<float>, std::vector<std::string>>;

struct FieldDesc {
    std::string name;
    FieldKind kind = FieldKind::Int;
    std::vector<std::string> enumNames;  ///< for Enum: names in value order
    std::function<void(Component&, const FieldValue&)> set;
    std::function<FieldValue(const Component&)> get;
};

/// Collects what a scene breaks of a component's expectations; each breach becomes one file:line line.
class ContractReport {
public:
    void breach(std::string message) { m_breaches.push_back(std::move(message)); }
    const std::vector<std::string>& breaches() const { return m_breaches; }

private:
    std::vector<std::string> m_breaches;
};

/// What a component expects of its scene, checked by --check-scenes.
struct Contract {
    std::vector<std::string> objects;                              ///< object names it finds (anywhere in the scene)
    std::vector<std::string> tags;                                 ///< tags some object must carry
    std::vector<std::pair<std::string, std::string>> componentsOn;  ///< (object name, component type)
    std::vector<std::string> requiredRefs;                         ///< reference fields that must be assigned
    std::function<void(const Component&, ContractReport&)> custom;
};

using MethodFn = std::function<void(Component&, int)>;
/// A method taking a float (a slider's value, for instance).
using FloatMethodFn = std::function<void(Component&, float)>;

class TypeInfo {
public:
    std::string name;
    std::function<std::unique_ptr<Component>()> create;
    std::vector<FieldDesc> fields;
    std::unordered_map<std::string, MethodFn> methods;
    std::unordered_map<std::string, FloatMethodFn> floatMethods;
    Contract contract;
    /// Which per-frame phases the type implements; the frame loop visits only those that do.
    bool hasUpdate = false, hasFixedUpdate = false, hasLateUpdate = false;

    const FieldDesc* field(const std::string& fieldName) const;
    const MethodFn* method(const std::string& methodName) const;
    const FloatMethodFn* floatMethod(const std::string& methodName) const;

    template <class T>
    static TypeInfo make(const char* typeName);
};

template <class T>
struct FieldTraits;
template <> struct FieldTraits<bool> { static constexpr FieldKind kind = FieldKind::Bool; };
template <> struct FieldTraits<int> { static constexpr FieldKind kind = FieldKind::Int; };
template <> struct FieldTraits<float> { static constexpr FieldKind kind = FieldKind::Float; };
template <> struct FieldTraits<std::string> { static constexpr FieldKind kind = FieldKind::String; };
template <> struct FieldTraits<Vec2> { static constexpr FieldKind kind = FieldKind::Vector2; };
template <> struct FieldTraits<Vec3> { static constexpr FieldKind kind = FieldKind::Vector3; };
template <> struct FieldTraits<Color> { static constexpr FieldKind kind = FieldKind::Color; };
template <> struct FieldTraits<ObjectRef> { static constexpr FieldKind kind = FieldKind::Object; };
template <> struct FieldTraits<std::vector<ObjectRef>> { static constexpr FieldKind kind = FieldKind::ObjectList; };
template <> struct FieldTraits<std::vector<float>> { static constexpr FieldKind kind = FieldKind::FloatList; };
template <> struct FieldTraits<std::vector<std::string>> { static constexpr FieldKind kind = FieldKind::StringList; };

/// Handed to a component type's static describe(): declares fields, callable methods and the scene contract.
template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : m_info(info) {}

    template <class V>
    TypeBuilder& field(const char* name, V T::*member) {
        FieldDesc d;
        d.name = name;
        d.kind = FieldTraits<V>::kind;
        d.set = [member](Component& c, const FieldValue& v) { static_cast<T&>(c).*member = std::get<V>(v); };
        d.get = [member](const Component& c) { return FieldValue(static_cast<const T&>(c).*member); };
        m_info.fields.push_back(std::move(d));
        return *this;
    }

    /// An enum stored as its underlying int; the scene file names the values.
    template <class E>
    TypeBuilder& enumField(const char* name, E T::*member, std::vector<std::string> names) {
        FieldDesc d;
        d.name = name;
        d.kind = FieldKind::Enum;
        d.enumNames = std::move(names);
        d.set = [member](Component& c, const FieldValue& v) { static_cast<T&>(c).*member = E(std::get<int>(v)); };
        d.get = [member](const Component& c) { return FieldValue(int(static_cast<const T&>(c).*member)); };
        m_info.fields.push_back(std::move(d));
        return *this;
    }

    TypeBuilder& method(const char* name, void (T::*fn)()) {
        m_info.methods[name] = [fn](Component& c, int) { (static_cast<T&>(c).*fn)(); };
        return *this;
    }
    TypeBuilder& method(const char* name, void (T::*fn)(int)) {
        m_info.methods[name] = [fn](Component& c, int arg) { (static_cast<T&>(c).*fn)(arg); };
        return *this;
    }
    TypeBuilder& method(const char* name, void (T::*fn)(float)) {
        m_info.floatMethods[name] = [fn](Component& c, float arg) { (static_cast<T&>(c).*fn)(arg); };
        return *this;
    }

    TypeBuilder& needsObject(std::string name) { m_info.contract.objects.push_back(std::move(name)); return *this; }
    TypeBuilder& needsTag(std::string tag) { m_info.contract.tags.push_back(std::move(tag)); return *this; }
    TypeBuilder& needsComponentOn(std::string object, std::string type) {
        m_info.contract.componentsOn.emplace_back(std::move(object), std::move(type));
        return *this;
    }
    TypeBuilder& needsRef(std::string field) { m_info.contract.requiredRefs.push_back(std::move(field)); return *this; }
    TypeBuilder& check(std::function<void(const T&, ContractReport&)> fn) {
        m_info.contract.custom = [fn](const Component& c, ContractReport& r) { fn(static_cast<const T&>(c), r); };
        return *this;
    }

private:
    TypeInfo& m_info;
};

template <class T>
TypeInfo TypeInfo::make(const char* typeName) {
    TypeInfo info;
    info.name = typeName;
    info.create = [] { return std::unique_ptr<Component>(new T()); };
    // A type that does not override a phase names the base's member, whose type is a Component member.
    using Phase = void (Component::*)();
    info.hasUpdate = !std::is_same_v<decltype(&T::update), Phase>;
    info.hasFixedUpdate = !std::is_same_v<decltype(&T::fixedUpdate), Phase>;
    info.hasLateUpdate = !std::is_same_v<decltype(&T::lateUpdate), Phase>;
    TypeBuilder<T> builder(info);
    T::describe(builder);
    return info;
}

/// Component types by name, for scene files, and the content those types draw on.
class TypeRegistry {
public:
    template <class T>
    void add() { m_types[T::staticType().name] = &T::staticType(); }
    const TypeInfo* find(const std::string& name) const;
    std::vector<std::string> names() const;

    /// Content the registered types draw on (pictures, clips): a function that fills a library of type L.
    /// Every engine has libraries of its own, and each runs its registry's recipes on them; a recipe added
    /// twice runs once.
    template <class L>
    void addContent(void (*fill)(L&)) {
        const size_t slot = detail::typeSlot<L>();
        if (slot >= m_content.size()) m_content.resize(slot + 1);
        std::vector<Recipe>& recipes = m_content[slot];
        const auto id = reinterpret_cast<void (*)()>(fill);
        for (const Recipe& r : recipes)
            if (r.id == id) return;
        recipes.push_back({id, [fill](void* library) { fill(*static_cast<L*>(library)); }});
    }
    /// Runs on `library` the recipes for L added since the first `applied` ran, and counts them in.
    template <class L>
    void fillLibrary(L& library, size_t& applied) const {
        const size_t slot = detail::typeSlot<L>();
        if (slot >= m_content.size()) return;
        const std::vector<Recipe>& recipes = m_content[slot];
        while (applied < recipes.size()) recipes[applied++].fill(&library);
    }

private:
    struct Recipe {
        void (*id)();  // the recipe as given, to know it again
        std::function<void(void*)> fill;
    };
    std::unordered_map<std::string, const TypeInfo*> m_types;
    std::vector<std::vector<Recipe>> m_content;  // by detail::typeSlot<L>() of the library type
};

}  // namespace rw

/// Declares a component type: its static TypeInfo, built once from T::describe(TypeBuilder<T>&).
#define RW_COMPONENT(T)                                                       \
public:                                                                       \
    static const ::rw::TypeInfo& staticType() {                               \
        static const ::rw::TypeInfo info = ::rw::TypeInfo::make<T>(#T);       \
        return info;                                                          \
    }                                                                         \
    const ::rw::TypeInfo& type() const override { return staticType(); }

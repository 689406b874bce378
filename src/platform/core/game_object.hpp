#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/math.hpp"
#include "platform/core/object_ref.hpp"

namespace rw {

class World;

/// A scene object: name, tag, active flag, place in the hierarchy, local transform and components.
/// Keep an ObjectRef across frames, never the pointer: the object may be destroyed at any frame end.
class GameObject {
public:
    GameObject(World& world, ObjectRef ref, std::string name);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    ObjectRef ref() const { return m_ref; }
    World& world() const { return *m_world; }

    const std::string& name() const { return m_name; }
    void setName(std::string name);
    const std::string& tag() const { return m_tag; }
    void setTag(std::string tag);
    int layer() const { return m_layer; }
    void setLayer(int layer) { m_layer = layer; }

    bool activeSelf() const { return m_activeSelf; }
    bool activeInHierarchy() const { return m_activeInHierarchy; }
    void setActive(bool active);
    bool pendingDestroy() const { return m_pendingDestroy; }

    // Hierarchy
    GameObject* parent() const;
    const std::vector<ObjectRef>& children() const { return m_children; }
    /// Re-parents; keepWorldPose keeps the world transform (else the local one is kept).
    void setParent(GameObject* parent, bool keepWorldPose = true);
    /// A descendant by "child/grandchild" path, active or not.
    GameObject* findChild(const std::string& path) const;
    GameObject* root();

    // Transform, local to the parent
    Vec3 localPosition() const { return m_localPosition; }
    Quat localRotation() const { return m_localRotation; }
    Vec3 localScale() const { return m_localScale; }
    Vec3 localEulerAngles() const { return eulerDegreesFromQuat(m_localRotation); }
    void setLocalPosition(Vec3 p) { m_localPosition = p; touch(); }
    void setLocalRotation(Quat q) { m_localRotation = glm::normalize(q); touch(); }
    void setLocalEulerAngles(Vec3 degrees) { setLocalRotation(quatFromEulerDegrees(degrees)); }
    void setLocalScale(Vec3 s) { m_localScale = s; touch(); }

    // Transform in the world
    Mat4 localMatrix() const;
    Mat4 worldMatrix() const;
    Vec3 position() const;
    Quat rotation() const;
    Vec3 eulerAngles() const { return eulerDegreesFromQuat(rotation()); }
    Vec3 lossyScale() const;
    void setPosition(Vec3 world);
    void setRotation(Quat world);
    void setEulerAngles(Vec3 degrees) { setRotation(quatFromEulerDegrees(degrees)); }
    Vec3 forward() const { return rotation() * Vec3(0, 0, 1); }
    Vec3 right() const { return rotation() * Vec3(1, 0, 0); }
    Vec3 up() const { return rotation() * Vec3(0, 1, 0); }
    /// Counts every change of this object's or an ancestor's transform; systems compare it to skip work.
    uint64_t transformVersion() const;

    // Components
    Component* addComponent(const TypeInfo& type);
    template <class T>
    T* addComponent() { return static_cast<T*>(addComponent(T::staticType())); }
    Component* getComponent(const TypeInfo& type) const {
        return m_typeBits & typeBit(type) ? componentOfType(type) : nullptr;
    }
    Component* getComponent(const std::string& typeName) const;
    template <class T>
    T* getComponent() const { return static_cast<T*>(getComponent(T::staticType())); }
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const;
    const std::vector<std::unique_ptr<Component>>& components() const { return m_components; }

    /// Calls the named method on every component of this object that has one; false if none had it.
    bool sendMessage(const std::string& method, int arg = 0);

private:
    friend class World;
    void touch() {
        ++m_transformVersion;
        if (m_stale != kAllStale) markWorldStale();
    }
    /// Marks this object's cached world transform and its descendants' out of date. For each cached value, a
    /// stale object's descendants are always stale too, so the walk stops at the first one marked for all.
    void markWorldStale() const;
    void refreshActiveInHierarchy(bool parentActive);
    Component* componentOfType(const TypeInfo& type) const;
    static uint64_t typeBit(const TypeInfo& type) {
        // Any spread of the types over the 64 bits will do; a shared bit only costs a walk of the components.
        return uint64_t(1) << ((uint64_t(reinterpret_cast<uintptr_t>(&type)) * 0x9E3779B97F4A7C15ull) >> 58);
    }

    World* m_world;
    ObjectRef m_ref;
    std::string m_name;
    std::string m_tag = "Untagged";
    int m_layer = 0;
    bool m_activeSelf = true;
    bool m_activeInHierarchy = false;  // the world sets it once the object is placed
    bool m_pendingDestroy = false;
    bool m_keepAcrossLoads = false;
    ObjectRef m_parent;
    std::vector<ObjectRef> m_children;
    Vec3 m_localPosition{0};
    Quat m_localRotation{1, 0, 0, 0};
    Vec3 m_localScale{1};
    uint64_t m_transformVersion = 1;
    // The world transform, kept until this object's or an ancestor's transform changes (or the parent does);
    // each part is filled on first use, from the parent's, by the same products as without a cache.
    enum : uint8_t { kMatrixStale = 1, kRotationStale = 2, kScaleStale = 4, kAllStale = 7 };
    mutable uint8_t m_stale = kAllStale;
    mutable Mat4 m_worldMatrix{1};
    mutable Quat m_worldRotation{1, 0, 0, 0};
    mutable Vec3 m_worldScale{1};
    uint64_t m_serial = 0;  ///< creation order, so name lookups among equals are deterministic
    std::vector<std::unique_ptr<Component>> m_components;
    /// One bit per type of component this object has had (types may share a bit): most look-ups are for a type
    /// an object does not have, and this answers them without a walk of its components.
    uint64_t m_typeBits = 0;
};

}  // namespace rw

/*
 * Keeps a scene object's name, tag, activity, hierarchy and transform in step with the world that
 * holds it. Links between objects are ObjectRefs resolved through the world, so each use allows
 * for a null answer. Local position, rotation and scale are the stored truth; world values are
 * computed on demand from the parent's and cached behind stale bits, which touch() sets again down
 * the tree. Changes of name, parent or activity are also passed on to the world.
 */
#include "platform/core/game_object.hpp"

#include "platform/core/check.hpp"
#include "platform/core/world.hpp"

namespace rw {

GameObject::GameObject(World& world, ObjectRef ref, std::string name)
    : m_world(&world), m_ref(ref), m_name(std::move(name)) {}

GameObject::~GameObject() = default;

void GameObject::setName(std::string name) {
    ++m_world->m_structureVersion;  // look-ups by name may answer otherwise
    // Must run while m_name still holds the old name the object is filed under.
    m_world->unindexName(*this);
    m_name = std::move(name);
    m_world->indexName(*this);
}

void GameObject::setTag(std::string tag) {
    m_world->unindexTag(*this);
    m_tag = std::move(tag);
    m_world->indexTag(*this);
}

void GameObject::setActive(bool active) {
    if (m_activeSelf == active) return;
    m_activeSelf = active;
    GameObject* p = parent();
    // An object without a parent is treated as if its parent were active. Switching one on under
    // an inactive parent changes only its own flag.
    refreshActiveInHierarchy(p ? p->activeInHierarchy() : true);
}

void GameObject::refreshActiveInHierarchy(bool parentActive) {
    const bool now = parentActive && m_activeSelf;
    if (now != m_activeInHierarchy) {
        m_activeInHierarchy = now;
        m_world->activationChanged(*this, now);
    }
    for (ObjectRef ref : m_children)
        if (GameObject* child = m_world->get(ref)) child->refreshActiveInHierarchy(now);
}

GameObject* GameObject::parent() const { return m_world->get(m_parent); }

GameObject* GameObject::root() {
    GameObject* o = this;
    while (GameObject* p = o->parent()) o = p;
    return o;
}

void GameObject::setParent(GameObject* newParent, bool keepWorldPose) {
    if (newParent == parent()) return;
    bool cycle = false;
    for (GameObject* p = newParent; p && !cycle; p = p->parent()) cycle = p == this;
    // A cycle would hang every walk of the tree.
    if (!RW_CHECK(!cycle, "an object cannot be parented under itself or its own child")) return;
    // A reference names a slot of one world only.
    if (!RW_CHECK(!newParent || newParent->m_world == m_world, "an object cannot be parented under another world's"))
        return;
    // Read before any link changes, since it depends on the old parent.
    const Mat4 world = worldMatrix();
    if (GameObject* old = parent()) {
        auto& siblings = old->m_children;
        std::erase(siblings, m_ref);
    }
    m_parent = newParent ? newParent->ref() : ObjectRef{};
    m_world->m_rootsStale = true;
    ++m_world->m_structureVersion;
    if (newParent) newParent->m_children.push_back(m_ref);
    if (keepWorldPose) {
        // Solves world = parent * local for local: with an unrotated, unscaled parent at x = 10,
        // an object at x = 12 gets local x = 2.
        const Mat4 parentInv = newParent ? glm::inverse(newParent->worldMatrix()) : Mat4(1);
        const Mat4 local = parentInv * world;
        m_localPosition = Vec3(local[3]);
        // The lengths of the matrix's first three columns are the scale; dividing them out leaves
        // the rotation. A zero length becomes 1 to avoid dividing by zero.
        Vec3 scale(glm::length(Vec3(local[0])), glm::length(Vec3(local[1])), glm::length(Vec3(local[2])));
        for (int i = 0; i < 3; ++i)
            if (scale[i] == 0) scale[i] = 1;
        const glm::mat3 rot{Vec3(local[0]) / scale.x, Vec3(local[1]) / scale.y, Vec3(local[2]) / scale.z};
        m_localRotation = glm::normalize(glm::quat_cast(rot));
        m_localScale = scale;
    }
    // Needed even when the local pose is kept, because the world pose now follows another parent.
    touch();
    refreshActiveInHierarchy(newParent ? newParent->activeInHierarchy() : true);
}

GameObject* GameObject::findChild(const std::string& path) const {
    const GameObject* at = this;
    size_t begin = 0;
    // For "a/b" the parts are [0, 1) and [2, 3); begin then becomes 4, past the size of 3, and the
    // loop ends.
    while (begin <= path.size()) {
        size_t end = path.find('/', begin);
        if (end == std::string::npos) end = path.size();
        const std::string_view part(path.data() + begin, end - begin);
        const GameObject* next = nullptr;
        for (ObjectRef ref : at->m_children) {
            const GameObject* c = m_world->get(ref);
            if (c && c->m_name == part) {
                next = c;
                break;
            }
        }
        if (!next) return nullptr;
        at = next;
        begin = end + 1;
    }
    return const_cast<GameObject*>(at);
}

Mat4 GameObject::localMatrix() const {
    return glm::translate(Mat4(1), m_localPosition) * glm::mat4_cast(m_localRotation) *
           glm::scale(Mat4(1), m_localScale);
}

Mat4 GameObject::worldMatrix() const {
    // The recursion brings the ancestors' matrices up to date before this one, which keeps the
    // rule that lets markWorldStale stop early: no fresh value below a stale one.
    if (m_stale & kMatrixStale) {
        const GameObject* p = parent();
        m_worldMatrix = p ? p->worldMatrix() * localMatrix() : localMatrix();
        m_stale &= ~kMatrixStale;
    }
    return m_worldMatrix;
}

void GameObject::markWorldStale() const {
    m_stale = kAllStale;
    for (ObjectRef ref : m_children)
        if (const GameObject* child = m_world->get(ref); child && child->m_stale != kAllStale) child->markWorldStale();
}

Vec3 GameObject::position() const {
    const GameObject* p = parent();
    return p ? Vec3(p->worldMatrix() * Vec4(m_localPosition, 1)) : m_localPosition;
}

Quat GameObject::rotation() const {
    if (m_stale & kRotationStale) {
        const GameObject* p = parent();
        m_worldRotation = p ? glm::normalize(p->rotation() * m_localRotation) : m_localRotation;
        m_stale &= ~kRotationStale;
    }
    return m_worldRotation;
}

Vec3 GameObject::lossyScale() const {
    if (m_stale & kScaleStale) {
        const GameObject* p = parent();
        // Multiplied axis by axis without regard to rotation, so it is only approximate under a
        // rotated parent with uneven scale.
        m_worldScale = p ? p->lossyScale() * m_localScale : m_localScale;
        m_stale &= ~kScaleStale;
    }
    return m_worldScale;
}

void GameObject::setPosition(Vec3 world) {
    const GameObject* p = parent();
    m_localPosition = p ? Vec3(glm::inverse(p->worldMatrix()) * Vec4(world, 1)) : world;
    touch();
}

void GameObject::setRotation(Quat world) {
    const GameObject* p = parent();
    m_localRotation = glm::normalize(p ? glm::inverse(p->rotation()) * world : world);
    touch();
}

uint64_t GameObject::transformVersion() const {
    uint64_t v = m_transformVersion;
    // Versions only grow, so a change anywhere up the chain raises the sum: own 3 and parent 5
    // give 8, then 9 once the parent moves.
    for (const GameObject* p = parent(); p; p = p->parent()) v += p->m_transformVersion;
    return v;
}

Component* GameObject::addComponent(const TypeInfo& type) {
    std::unique_ptr<Component> c = type.create();
    Component* raw = c.get();
    raw->m_object = this;
    raw->m_type = &raw->type();
    // Without this bit getComponent(const TypeInfo&) would answer null before looking at the list.
    m_typeBits |= typeBit(*raw->m_type);
    m_components.push_back(std::move(c));
    m_world->registerComponent(*raw);
    return raw;
}

Component* GameObject::componentOfType(const TypeInfo& type) const {
    // Compares type addresses, so only the exact type matches, not one derived from it.
    for (const auto& c : m_components)
        if (c->m_type == &type && !c->m_pendingDestroy) return c.get();
    return nullptr;
}

Component* GameObject::getComponent(const std::string& typeName) const {
    for (const auto& c : m_components)
        if (c->type().name == typeName && !c->m_pendingDestroy) return c.get();
    return nullptr;
}

bool GameObject::sendMessage(const std::string& method, int arg) {
    bool any = false;
    // Index loop: a handler may add components to this object.
    for (size_t i = 0; i < m_components.size(); ++i) any = m_components[i]->call(method, arg) || any;
    return any;
}

}  // namespace rw

/*
 * Ties an object's mesh and material names to the data used for drawing. The accessors call
 * resolve() first, which looks names up again only when the public fields differ from the names
 * remembered at the last lookup. problems() serves both the contract check and the log messages at
 * awake.
 */
#include "platform/render/mesh_renderer.hpp"

#include "platform/core/game_object.hpp"
#include "platform/core/log.hpp"
#include "platform/render/mesh_library.hpp"

namespace rw {

void MeshRenderer::describe(TypeBuilder<MeshRenderer>& t) {
    t.field("mesh", &MeshRenderer::mesh);
    t.field("materials", &MeshRenderer::materials);
    t.field("castShadows", &MeshRenderer::castShadows);
    t.check([](const MeshRenderer& r, ContractReport& report) {
        for (std::string& p : r.problems()) report.breach(std::move(p));
    });
}

void MeshRenderer::awake() {
    for (const std::string& p : problems()) log::error("{}", p);
}

void MeshRenderer::resolve() const {
    // A failed lookup is remembered too, so an unknown name is not searched for on every call.
    if (!m_custom && (!m_meshResolved || m_meshName != mesh)) {
        m_meshName = mesh;
        m_mesh = findMesh(engine(), mesh);
        m_meshResolved = true;
    }
    if (!m_materialsResolved || m_materialNames != materials) {
        m_materialNames = materials;
        m_materials.clear();
        for (const std::string& name : materials) {
            // Unknown names are left out, so the resolved list can be shorter than the field.
            if (auto m = findMaterial(name)) m_materials.push_back(*m);
        }
        m_materialsResolved = true;
    }
}

MeshPtr MeshRenderer::resolvedMesh() const {
    resolve();
    return m_mesh;
}

// From here on resolve() skips the name lookup, so writing to the mesh field no longer changes
// what is drawn. Null means no mesh.
void MeshRenderer::setMesh(MeshPtr custom) {
    m_custom = true;
    m_mesh = std::move(custom);
    mesh = m_mesh ? m_mesh->name : std::string();
    m_meshName = mesh;
    m_meshResolved = true;
}

size_t MeshRenderer::materialCount() const {
    resolve();
    return m_materials.size();
}

// Points at this renderer's own copy, so edits do not touch the library. Changing the materials
// field rebuilds the list, which drops such edits and invalidates the pointer.
Material* MeshRenderer::material(size_t index) {
    resolve();
    return index < m_materials.size() ? &m_materials[index] : nullptr;
}

const Material& MeshRenderer::materialForSlot(size_t slot) const {
    static const Material neutral = [] {
        Material m;
        m.name = "default";
        m.color = {0.7f, 0.7f, 0.7f, 1};
        return m;
    }();
    resolve();
    if (m_materials.empty()) return neutral;
    // Slots past the end use the last material: with two materials, slot 5 gets index 1.
    return m_materials[std::min(slot, m_materials.size() - 1)];
}

std::vector<std::string> MeshRenderer::problems() const {
    std::vector<std::string> out;
    const std::string who = "MeshRenderer on '" + gameObject().name() + "'";
    if (!m_custom && !findMesh(engine(), mesh)) out.push_back(who + ": unknown mesh '" + mesh + "' (field mesh)");
    for (const std::string& name : materials)
        if (!findMaterial(name)) out.push_back(who + ": unknown material '" + name + "' (field materials)");
    return out;
}

}  // namespace rw

#pragma once
#include <string>
#include <vector>

#include "platform/core/component.hpp"
#include "platform/render/material.hpp"
#include "platform/render/mesh.hpp"

namespace rw {

/// Draws a mesh with one material per sub-mesh. The component's enable switch shows and hides it.
/// In a scene: `MeshRenderer: {mesh: rock/rock, materials: [rock, "#ff8800"]}`.
/// Each renderer owns copies of its materials, so recolouring one body leaves the others as they were.
class MeshRenderer : public Component {
    RW_COMPONENT(MeshRenderer)
public:
    std::string mesh;                    ///< a mesh library name
    std::vector<std::string> materials;  ///< material library names or "#rrggbb"; the last one repeats
    bool castShadows = true;

    static void describe(TypeBuilder<MeshRenderer>& t);
    void awake() override;

    /// The mesh, or null when `mesh` names none.
    MeshPtr resolvedMesh() const;
    /// Geometry made in code instead of a library name.
    void setMesh(MeshPtr custom);
    size_t materialCount() const;
    /// This renderer's own copy of material `index`; null when out of range.
    Material* material(size_t index);
    /// The material drawing sub-mesh `slot` (the last one repeats; a neutral grey when there is none).
    const Material& materialForSlot(size_t slot) const;
    /// One line per unknown mesh or material name, naming the object and field.
    std::vector<std::string> problems() const;

private:
    void resolve() const;
    mutable std::string m_meshName;
    mutable MeshPtr m_mesh;
    mutable bool m_meshResolved = false;
    mutable std::vector<std::string> m_materialNames;
    mutable std::vector<Material> m_materials;
    mutable bool m_materialsResolved = false;
    bool m_custom = false;
};

}  // namespace rw

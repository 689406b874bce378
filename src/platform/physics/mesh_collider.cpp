/*
 * Hands the shared triangles and the convex flag to the physics as a mesh description; the
 * triangles are not a described field, so they come in through setMesh.
 */
#include "platform/physics/mesh_collider.hpp"

namespace rw {

void MeshCollider::describe(TypeBuilder<MeshCollider>& t) {
    describeCommon(t);
    t.field("convex", &MeshCollider::convex);
}

void MeshCollider::setMesh(std::shared_ptr<const TriangleMesh> mesh) {
    m_mesh = std::move(mesh);
    rebuild();
}

ShapeDesc MeshCollider::shapeDesc() const {
    ShapeDesc d;
    d.kind = ShapeKind::Mesh;
    d.convex = convex;
    d.mesh = m_mesh;
    return d;
}

}  // namespace rw

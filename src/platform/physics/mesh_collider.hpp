#pragma once
#include <memory>

#include "platform/physics/collider.hpp"

namespace rw {

/// Triangles handed over by whoever made the mesh (generated road pieces, rocks, terrain props). A static
/// mesh collides triangle by triangle; `convex`, or any mesh below a Rigidbody, collides as its convex hull.
class MeshCollider : public Collider {
    RW_COMPONENT(MeshCollider)
public:
    static void describe(TypeBuilder<MeshCollider>& t);
    bool convex = false;

    /// Sets the triangles; takes effect at once when the collider is in the world.
    void setMesh(std::shared_ptr<const TriangleMesh> mesh);
    const std::shared_ptr<const TriangleMesh>& mesh() const { return m_mesh; }
    ShapeDesc shapeDesc() const override;

private:
    std::shared_ptr<const TriangleMesh> m_mesh;
};

}  // namespace rw

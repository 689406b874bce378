/*
 * Derives a mesh's bounding box and a hash of its geometry from its vertex, index and submesh
 * lists.
 */
#include "platform/render/mesh.hpp"

#include <cstring>

namespace rw {

// Not updated automatically: call it again after moving vertices. Starting from the first vertex
// keeps the origin out of the box unless the mesh reaches it.
void Mesh::computeBounds() {
    if (vertices.empty()) {
        boundsMin = boundsMax = Vec3(0);
        return;
    }
    boundsMin = boundsMax = vertices[0].position;
    for (const Vertex& v : vertices) {
        boundsMin = glm::min(boundsMin, v.position);
        boundsMax = glm::max(boundsMax, v.position);
    }
}

// Order counts, so the same triangles listed differently hash differently.
uint64_t Mesh::contentHash() const {
    // FNV-1a over the raw bytes: the generators must give the same bits on every run.
    uint64_t h = 1469598103934665603ull;
    auto mix = [&h](const void* data, size_t size) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < size; ++i) h = (h ^ p[i]) * 1099511628211ull;
    };
    for (const Vertex& v : vertices) mix(&v, sizeof v);
    mix(indices.data(), indices.size() * sizeof(uint32_t));
    for (const SubMesh& s : subMeshes) mix(&s, sizeof s);
    return h;
}

}  // namespace rw

#pragma once
// Geometry on the CPU side: what the model generators make and the renderer uploads once per mesh.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/math.hpp"

namespace rw {

struct Vertex {
    Vec3 position{0};
    Vec3 normal{0, 1, 0};
    Vec2 uv{0};
    Vec3 color{1};  ///< multiplies the material colour, so one material can carry painted details
};

/// A run of triangles drawn with one material slot of the mesh renderer.
struct SubMesh {
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
};

struct Mesh {
    std::string name;
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<SubMesh> subMeshes;  ///< material slot i draws subMeshes[i]
    Vec3 boundsMin{0}, boundsMax{0};

    void computeBounds();
    /// Order-sensitive hash of the geometry, for determinism checks.
    uint64_t contentHash() const;
};

using MeshPtr = std::shared_ptr<const Mesh>;

}  // namespace rw

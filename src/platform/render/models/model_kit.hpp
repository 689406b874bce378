#pragma once
// Shared pieces of the model generators: transforms, finished meshes, parts and pivots.
#include <string>
#include <vector>

#include "platform/render/animation_clip.hpp"
#include "platform/render/mesh_builder.hpp"
#include "platform/render/model.hpp"

namespace rw::models {

Mat4 at(Vec3 p);
Mat4 rotX(float degrees);
Mat4 rotY(float degrees);
Mat4 rotZ(float degrees);

/// Builds the mesh; the model library adds every part's mesh to the engine's mesh library under its name.
MeshPtr finish(MeshBuilder& b);
ModelPart part(std::string name, Vec3 position, MeshPtr mesh, std::vector<std::string> materials, Vec3 euler = Vec3(0));
ModelPart pivot(std::string name, Vec3 position, Vec3 euler = Vec3(0));
/// A clip track that turns the part at `path` through the keyed Euler angles.
AnimationTrack rotationTrack(std::string path, std::vector<VectorKey> keys);

}  // namespace rw::models

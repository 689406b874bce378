#pragma once
// Meshes by name: the primitives ("cube", "sphere", "cylinder", "plane", "quad") and every part of the
// generated models ("worker/torso"). Models are generated the first time one of their meshes is asked for.
#include <string>
#include <vector>

#include "platform/render/mesh.hpp"

namespace rw {

/// The mesh of that name; null when there is none.
MeshPtr findMesh(const std::string& name);
/// Adds or replaces a mesh under its own name (scene-made geometry, tests).
void addMesh(MeshPtr mesh);
/// Every name findMesh knows right now, primitives and every model's parts included.
std::vector<std::string> meshNames();

}  // namespace rw

#pragma once
// Meshes by name, one library per engine: the primitives ("cube", "sphere", "cylinder", "plane", "quad"), every
// part of the generated models ("worker/torso") and meshes added by scene code. A model is generated the first
// time one of its meshes is asked for.
#include <map>
#include <string>
#include <vector>

#include "platform/render/mesh.hpp"

namespace rw {

class Engine;

/// One engine's meshes by name; two engines never see each other's.
class MeshLibrary {
public:
    MeshLibrary();  ///< holds the primitives
    MeshPtr find(const std::string& name) const;
    /// Adds or replaces a mesh under its own name.
    void add(MeshPtr mesh);
    std::vector<std::string> names() const;

private:
    std::map<std::string, MeshPtr> m_meshes;
};

/// The engine's mesh of that name, generating the model that names it ("model/part") if need be; null when
/// there is none.
MeshPtr findMesh(const Engine& engine, const std::string& name);
/// Adds or replaces a mesh of the engine under its own name (scene-made geometry, tests).
void addMesh(const Engine& engine, MeshPtr mesh);
/// Every name findMesh knows for the engine, primitives and every model's parts included.
std::vector<std::string> meshNames(const Engine& engine);

/// The engine's own library, as it stands (models not generated yet are not in it).
MeshLibrary& meshLibraryOf(const Engine& engine);

}  // namespace rw

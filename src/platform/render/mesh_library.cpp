/*
 * Keeps meshes by name and fills in model parts on demand. The constructor builds the primitives;
 * findMesh looks in the engine's library first and, on a miss, has the model named before the
 * slash generated, then looks again. meshNames generates every model so that its list is complete.
 */
#include "platform/render/mesh_library.hpp"

#include "platform/core/engine.hpp"
#include "platform/render/mesh_builder.hpp"
#include "platform/render/model.hpp"

namespace rw {

MeshLibrary::MeshLibrary() {
    auto add = [this](MeshBuilder& b) { this->add(std::make_shared<Mesh>(b.build())); };
    MeshBuilder cube("cube");
    cube.box(Vec3(0), Vec3(1));
    add(cube);
    MeshBuilder sphere("sphere");
    // Radius 0.5, so the ball is one unit across like the cube.
    sphere.sphere(Vec3(0), Vec3(0.5f), 8, 12, true);
    add(sphere);
    MeshBuilder cyl("cylinder");
    cyl.cylinderY(Vec3(0), 0.5f, 0.5f, 2.f, 16);
    add(cyl);
    MeshBuilder plane("plane");  // 10 x 10 units, facing up, like the usual editor plane
    plane.heightField(10, 10, 1, 1, [](float, float) { return 0.f; }, 10.f);
    add(plane);
    MeshBuilder quad("quad");  // 1 x 1 facing -z, readable from a camera looking along +z
    quad.quad({0.5f, -0.5f, 0}, {-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0, 0}, {1, 0}, {1, 1},
              {0, 1});
    add(quad);
}

MeshPtr MeshLibrary::find(const std::string& name) const {
    auto it = m_meshes.find(name);
    return it == m_meshes.end() ? nullptr : it->second;
}

void MeshLibrary::add(MeshPtr mesh) {
    // A null mesh is ignored. Replacing an entry leaves holders of the old pointer with the old
    // mesh, which lives as long as they do.
    if (mesh) m_meshes[mesh->name] = std::move(mesh);
}

std::vector<std::string> MeshLibrary::names() const {
    std::vector<std::string> names;
    for (const auto& [n, m] : m_meshes) names.push_back(n);
    return names;
}

MeshLibrary& meshLibraryOf(const Engine& engine) { return engine.local<MeshLibrary>(); }

MeshPtr findMesh(const Engine& engine, const std::string& name) {
    const MeshLibrary& library = meshLibraryOf(engine);
    if (MeshPtr mesh = library.find(name)) return mesh;
    // "model/part": generating the model adds all of its parts
    const size_t slash = name.find('/');
    // "worker/torso" asks for the model "worker". A known model without that part still ends in
    // null below.
    if (slash == std::string::npos || !findModel(engine, name.substr(0, slash))) return nullptr;
    return library.find(name);
}

void addMesh(const Engine& engine, MeshPtr mesh) { meshLibraryOf(engine).add(std::move(mesh)); }

std::vector<std::string> meshNames(const Engine& engine) {
    // Called only for its effect of filling the library.
    for (const std::string& model : modelNames(engine)) findModel(engine, model);
    return meshLibraryOf(engine).names();
}

}  // namespace rw

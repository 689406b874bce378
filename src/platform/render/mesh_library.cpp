/*
 * Keeps one table from mesh name to shared mesh, filled with the primitives on first use and
 * extended by addMesh. A lookup that misses takes the part of the name before the slash, generates
 * that model and looks again, so callers need not generate a model first.
 */
#include "platform/render/mesh_library.hpp"

#include <algorithm>
#include <map>

#include "platform/render/mesh_builder.hpp"
#include "platform/render/model.hpp"

namespace rw {

namespace {
std::map<std::string, MeshPtr>& registry() {
    // Runs once, on the first call. The lambda fills its own local map, because calling registry()
    // from here would re-enter the unfinished initialisation.
    static std::map<std::string, MeshPtr> meshes = [] {
        std::map<std::string, MeshPtr> m;
        auto add = [&m](MeshBuilder& b) {
            auto mesh = std::make_shared<Mesh>(b.build());
            m[mesh->name] = mesh;
        };
        MeshBuilder cube("cube");
        cube.box(Vec3(0), Vec3(1));
        add(cube);
        MeshBuilder sphere("sphere");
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
        return m;
    }();
    return meshes;
}
}  // namespace

MeshPtr findMesh(const std::string& name) {
    auto& reg = registry();
    auto it = reg.find(name);
    if (it != reg.end()) return it->second;
    // "model/part": generating the model registers all of its parts
    const size_t slash = name.find('/');
    if (slash == std::string::npos || !findModel(name.substr(0, slash))) return nullptr;
    it = reg.find(name);
    return it == reg.end() ? nullptr : it->second;
}

void addMesh(MeshPtr mesh) {
    // The key is read before the assignment moves the pointer. Whoever still holds a replaced mesh
    // keeps the old one alive.
    if (mesh) registry()[mesh->name] = std::move(mesh);
}

std::vector<std::string> meshNames() {
    // Generates the models not built yet, so the first call can be slow. The map's order makes the
    // names come out sorted.
    for (const std::string& model : modelNames()) findModel(model);
    std::vector<std::string> names;
    for (const auto& [n, m] : registry()) names.push_back(n);
    return names;
}

}  // namespace rw

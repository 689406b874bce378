#include <map>
#include <memory>

#include "platform/core/engine.hpp"
#include "platform/render/mesh_library.hpp"
#include "platform/render/mesh_renderer.hpp"
#include "platform/render/model.hpp"
#include "platform/render/models/model_set.hpp"

namespace rw {

namespace {
using Maker = Model (*)();

const std::map<std::string, Maker>& makers() {
    static const std::map<std::string, Maker> table = {
        {"drill_truck", models::makeDrillTruck},
        {"road_truck", models::makeRoadTruck},
        {"mixer_truck", models::makeMixerTruck},
        {"suv", models::makeSuv},
        {"hatchback", models::makeHatchback},
        {"excavator", models::makeExcavator},
        {"crane", models::makeCrane},
        {"worker", models::makeWorker},
        {"rock", [] { return models::makeRock("rock", {1.0f, 0.7f, 0.85f}, 1); }},
        {"rock_large", [] { return models::makeRock("rock_large", {2.2f, 1.5f, 1.8f}, 2); }},
        {"rock_small", [] { return models::makeRock("rock_small", {0.45f, 0.3f, 0.4f}, 3); }},
        {"road_piece", models::makeRoadPiece},
        {"road_slab", models::makeRoadSlab},
        {"cone", models::makeCone},
        {"barrier", models::makeBarrier},
        {"tree", models::makeTree},
        {"pine", models::makePine},
        {"arrow", [] { return models::makeArrow("arrow", false); }},
        {"arrow_down", [] { return models::makeArrow("arrow_down", true); }},
        {"terrain", models::makeTerrain},
    };
    return table;
}

// The models an engine has generated so far; their meshes are in the engine's mesh library.
struct EngineModels {
    std::map<std::string, std::unique_ptr<Model>> built;
};

void addPartMeshes(MeshLibrary& library, const ModelPart& p) {
    if (p.mesh) library.add(p.mesh);
    for (const ModelPart& c : p.children) addPartMeshes(library, c);
}

GameObject* directChild(const GameObject& parent, const std::string& name) {
    for (ObjectRef ref : parent.children())
        if (GameObject* c = parent.world().get(ref); c && c->name() == name) return c;
    return nullptr;
}

void applyPart(GameObject& object, const ModelPart& p, bool setPose) {
    if (setPose) {
        object.setLocalPosition(p.position);
        object.setLocalEulerAngles(p.euler);
        object.setLocalScale(p.scale);
    }
    if (p.mesh && !object.getComponent<MeshRenderer>()) {
        auto* r = object.addComponent<MeshRenderer>();
        r->mesh = p.mesh->name;
        r->materials = p.materials;
        r->castShadows = p.castShadows;
    }
    for (const ModelPart& c : p.children) {
        GameObject* child = directChild(object, c.name);
        if (!child) child = &object.world().create(c.name, &object);
        applyPart(*child, c, true);
    }
}
}  // namespace

const Model* findModel(const Engine& engine, const std::string& name) {
    auto& cache = engine.local<EngineModels>().built;
    if (auto it = cache.find(name); it != cache.end()) return it->second.get();
    auto maker = makers().find(name);
    if (maker == makers().end()) return nullptr;
    auto model = std::make_unique<Model>(maker->second());
    addPartMeshes(meshLibraryOf(engine), model->root);
    const Model* result = model.get();
    cache[name] = std::move(model);
    return result;
}

std::vector<std::string> modelNames() {
    std::vector<std::string> names;
    for (const auto& [n, fn] : makers()) names.push_back(n);
    return names;
}

bool buildModelInto(GameObject& root, const std::string& name) {
    const Model* model = findModel(root.world().engine(), name);
    if (!model) return false;
    // one batch, so every part's renderer wakes with its mesh and materials already set
    root.world().beginBatch();
    applyPart(root, model->root, false);  // the root keeps the pose its scene gave it
    root.world().endBatch();
    return true;
}

GameObject* spawnModel(World& world, const std::string& name, GameObject* parent, const std::string& objectName) {
    const Model* model = findModel(world.engine(), name);
    if (!model) return nullptr;
    world.beginBatch();
    GameObject& root = world.create(objectName.empty() ? model->name : objectName, parent);
    applyPart(root, model->root, true);
    world.endBatch();
    return &root;
}

}  // namespace rw

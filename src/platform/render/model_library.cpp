/*
 * Keeps each engine's model generators and the models already made from them, and turns a model
 * into scene objects. A lookup goes through modelLibraryOf, which lets the type registry fill the
 * library first, then returns the cached model or runs its generator once. Building walks the part
 * tree and reuses children of the same name. Renderers refer to meshes by name, so a model's
 * meshes enter the mesh library before any part is built.
 */
#include <map>
#include <memory>

#include "platform/core/engine.hpp"
#include "platform/render/mesh_library.hpp"
#include "platform/render/mesh_renderer.hpp"
#include "platform/render/model.hpp"
#include "platform/render/models/model_set.hpp"

namespace rw {

ModelLibrary::ModelLibrary() {
    m_makers = {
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
}

// Dropping the cached model makes the next lookup run the new maker. It also destroys the old
// Model, so a pointer findModel returned for this name must not be kept across this call.
void ModelLibrary::add(const std::string& name, ModelMaker maker) {
    m_built.erase(name);
    m_makers[name] = std::move(maker);
}

std::vector<std::string> ModelLibrary::names() const {
    std::vector<std::string> names;
    for (const auto& [n, maker] : m_makers) names.push_back(n);
    return names;
}

namespace {

// One per engine. The run count lives beside the library it belongs to, so fillLibrary gets the
// same pair on every lookup.
struct EngineModels {
    ModelLibrary library;
    size_t recipesRun = 0;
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
    // A renderer the scene already declared is left untouched, with its own mesh and materials.
    if (p.mesh && !object.getComponent<MeshRenderer>()) {
        auto* r = object.addComponent<MeshRenderer>();
        r->mesh = p.mesh->name;
        r->materials = p.materials;
        r->castShadows = p.castShadows;
    }
    for (const ModelPart& c : p.children) {
        // Matching is by name among direct children only, so sibling parts need distinct names or
        // they would share one object.
        GameObject* child = directChild(object, c.name);
        if (!child) child = &object.world().create(c.name, &object);
        applyPart(*child, c, true);
    }
}
}  // namespace

ModelLibrary& modelLibraryOf(const Engine& engine) {
    EngineModels& own = engine.local<EngineModels>();
    engine.types().fillLibrary(own.library, own.recipesRun);
    return own.library;
}

const Model* findModel(const Engine& engine, const std::string& name) {
    ModelLibrary& library = modelLibraryOf(engine);
    if (auto it = library.m_built.find(name); it != library.m_built.end()) return it->second.get();
    auto maker = library.m_makers.find(name);
    if (maker == library.m_makers.end()) return nullptr;
    // The maker runs before anything is cached, so an exception from it leaves no half-made entry.
    auto model = std::make_unique<Model>(maker->second());
    addPartMeshes(meshLibraryOf(engine), model->root);
    // Moving the unique_ptr does not move the Model, so this address stays valid.
    const Model* result = model.get();
    library.m_built[name] = std::move(model);
    return result;
}

std::vector<std::string> modelNames(const Engine& engine) { return modelLibraryOf(engine).names(); }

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
    // Checked before the batch opens, so an unknown name leaves the world unchanged.
    if (!model) return nullptr;
    world.beginBatch();
    GameObject& root = world.create(objectName.empty() ? model->name : objectName, parent);
    applyPart(root, model->root, true);
    world.endBatch();
    return &root;
}

}  // namespace rw

#pragma once
// Models generated in code by name: a tree of named parts, each with an optional mesh and the materials of
// its slots. Each engine's library holds a few stock models (a worker, scenery, road props, terrain); the game
// adds its own as content of its types. spawnModel turns one into scene objects with mesh renderers.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/world.hpp"
#include "platform/render/mesh.hpp"

namespace rw {

struct ModelPart {
    std::string name;
    Vec3 position{0};
    Vec3 euler{0};  ///< local rotation in degrees; moving parts start at their rest angle
    Vec3 scale{1};
    MeshPtr mesh;                        ///< null for a pivot without geometry
    std::vector<std::string> materials;  ///< one per sub-mesh, names of the material library
    bool castShadows = true;             ///< false for the ground, which only receives them
    std::vector<ModelPart> children;
};

struct Model {
    std::string name;
    ModelPart root;
    std::vector<std::string> clips;  ///< clip names made for this model (see findClip)
};

using ModelMaker = std::function<Model()>;

/// One engine's models by name: the generators, the stock ones and what its type registry's content recipes
/// add, and the models generated from them so far.
class ModelLibrary {
public:
    ModelLibrary();  ///< holds the stock generators
    /// Adds or replaces the generator of a model; it runs the first time the model is asked for.
    void add(const std::string& name, ModelMaker maker);
    std::vector<std::string> names() const;

private:
    friend const Model* findModel(const Engine& engine, const std::string& name);
    std::map<std::string, ModelMaker> m_makers;
    std::map<std::string, std::unique_ptr<Model>> m_built;
};

/// The engine's own library, with its type registry's recipes run.
ModelLibrary& modelLibraryOf(const Engine& engine);
/// The engine's model of that name, generated on its first use there (which adds its parts' meshes to the
/// engine's mesh library); null when unknown.
const Model* findModel(const Engine& engine, const std::string& name);
/// Every model the engine can generate.
std::vector<std::string> modelNames(const Engine& engine);

/// Creates the model's objects under `parent`: the root part becomes an object named `objectName` (the model
/// name when empty). Children that already exist under the same path are reused (their components are kept,
/// their pose is set from the model), so a scene may add components to named parts. Returns the root, or null
/// for an unknown model.
GameObject* spawnModel(World& world, const std::string& model, GameObject* parent, const std::string& objectName = "");

/// Builds the model's parts under an existing object, which takes the root part's mesh.
bool buildModelInto(GameObject& root, const std::string& model);

}  // namespace rw

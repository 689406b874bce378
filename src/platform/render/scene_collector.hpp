#pragma once
// Reads what a frame must draw from the world, without changing it: mesh instances grouped into batches
// (same mesh, sub-mesh and material look: one instanced draw each), the cameras in draw order, the light,
// the environment, particle systems and 3D texts. No GL here, so batching is testable without a context.
#include <string>
#include <vector>

#include "platform/core/world.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/directional_light.hpp"
#include "platform/render/mesh.hpp"
#include "platform/render/texture_name.hpp"

namespace rw {

class ParticleSystem;
class TextMesh;

struct InstanceData {
    Mat4 model{1};
    Vec4 color{1};
    Vec4 uv{0, 0, 1, 1};  ///< offset xy, scale zw
};

struct DrawBatch {
    MeshPtr mesh;
    uint32_t subMesh = 0;
    TextureName texture;  ///< empty: plain white
    float gloss = 0;
    bool unlit = false;
    bool castShadows = true;
    uint32_t firstInstance = 0, instanceCount = 0;
};

struct CameraView {
    const Camera* camera = nullptr;
    Mat4 view{1};
    Vec3 position{0};
};

struct LightSetup {
    Vec3 towardsLight = glm::normalize(Vec3(0.4f, 0.8f, 0.3f));
    Color color{1, 0.96f, 0.88f, 1};
    float intensity = 1.1f;
    Color ambient{0.42f, 0.47f, 0.55f, 1};
    bool shadows = true;
    float shadowDistance = 50;
    float shadowStrength = 0.8f;
};

/// Depth-only draws for the shadow map: every sub-mesh of a mesh at once, since looks do not matter there.
struct ShadowBatch {
    MeshPtr mesh;
    uint32_t firstInstance = 0, instanceCount = 0;
};

struct SceneFrame {
    std::vector<DrawBatch> batches;
    std::vector<InstanceData> instances;  ///< batch i owns [firstInstance, firstInstance + instanceCount)
    std::vector<int> instanceLayers;      ///< the object layer of each instance, for the cameras' masks
    std::vector<ShadowBatch> shadowBatches;
    std::vector<InstanceData> shadowInstances;  ///< only the model matrices matter
    std::vector<CameraView> cameras;      ///< ascending depth
    LightSetup light;
    Environment environment;  ///< a copy of the active one, or the defaults
    std::vector<const ParticleSystem*> particles;
    struct Text {
        const TextMesh* text;
        Mat4 world;
        int layer;
    };
    std::vector<Text> texts;
};

/// Fills `out` (cleared first) from the active objects and enabled components of `world`.
void collectScene(const World& world, SceneFrame& out);

}  // namespace rw

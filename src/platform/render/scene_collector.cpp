/*
 * Turns the world into the flat lists a frame is drawn from. One walk over the active objects
 * sends mesh parts to temporary lists, and cameras, particles, texts and the first light and
 * environment straight to the frame. Stable sorts then bring items with equal keys together, and a
 * pass over each sorted list cuts it into runs that index a shared instance array. The frame keeps
 * raw pointers to components, so it must be used before the world destroys them.
 */
#include "platform/render/scene_collector.hpp"

#include <algorithm>
#include <tuple>
#include <unordered_map>

#include "platform/render/mesh_renderer.hpp"
#include "platform/render/particle_system.hpp"
#include "platform/render/text_mesh.hpp"

namespace rw {

namespace {
// One sub-mesh of one renderer, waiting to be sorted: a mesh with three non-empty sub-meshes
// yields three items.
struct Item {
    const Mesh* mesh;
    uint32_t meshOrdinal;  ///< which of the frame's meshes, in the order first met
    MeshPtr keep;
    uint32_t subMesh;
    const Material* material;
    bool castShadows;
    int layer;
    InstanceData data;
};

// Items that can share one instanced draw compare equal. Only ids are compared: the ordinal keeps the order the
// same from run to run and two meshes of one name apart (one would otherwise be drawn with the other's
// geometry), and the texture compares by its library id.
auto batchKey(const Item& i) {
    // Colour, UV transform and layer are left out because they are stored per instance, so
    // differently tinted copies still share a draw. Anything a batch stores once for all its
    // instances must be in this key, or items that differ in it would merge and take the first
    // one's value. The tuple holds references into the item and must not outlive it.
    return std::tie(i.meshOrdinal, i.subMesh, i.material->texture, i.material->unlit, i.material->gloss,
                    i.castShadows);
}
}  // namespace

void collectScene(const World& world, SceneFrame& out) {
    out.batches.clear();
    out.instances.clear();
    out.instanceLayers.clear();
    out.shadowBatches.clear();
    out.shadowInstances.clear();
    out.cameras.clear();
    out.particles.clear();
    out.texts.clear();
    // Back to the defaults, so a light or environment that has left the world does not linger from
    // the previous call.
    out.light = LightSetup{};
    out.environment = Environment{};
    bool haveLight = false, haveEnv = false;
    std::vector<Item> items;
    struct Caster {
        uint32_t meshOrdinal;
        MeshPtr mesh;
        Mat4 model;
    };
    // One entry per shadow-casting renderer, not per sub-mesh, since a shadow batch covers the
    // whole mesh.
    std::vector<Caster> casters;
    std::unordered_map<const Mesh*, uint32_t> ordinals;

    world.forEachObject([&](const GameObject& o) {
        if (!o.activeInHierarchy()) return;
        for (const auto& c : o.components()) {
            if (!c->enabled()) continue;
            const TypeInfo& t = c->type();
            // Types are matched by the address of their type info, so a component takes the branch
            // of its exact type.
            if (&t == &MeshRenderer::staticType()) {
                const auto& r = static_cast<const MeshRenderer&>(*c);
                MeshPtr mesh = r.resolvedMesh();
                if (!mesh) continue;
                const Mat4 model = o.worldMatrix();
                // emplace leaves an existing entry alone, so a mesh met again keeps its first
                // number: meshes A, B, A get 0, 1, 0.
                const uint32_t ordinal = ordinals.emplace(mesh.get(), uint32_t(ordinals.size())).first->second;
                if (r.castShadows) casters.push_back({ordinal, mesh, model});
                for (uint32_t s = 0; s < mesh->subMeshes.size(); ++s) {
                    if (mesh->subMeshes[s].indexCount == 0) continue;
                    const Material& m = r.materialForSlot(s);
                    InstanceData d;
                    d.model = model;
                    d.color = Vec4(m.color.r, m.color.g, m.color.b, m.color.a);
                    d.uv = Vec4(m.textureOffset.x, m.textureOffset.y, m.textureScale.x, m.textureScale.y);
                    items.push_back({mesh.get(), ordinal, mesh, s, &m, r.castShadows, o.layer(), d});
                }
            } else if (&t == &Camera::staticType()) {
                const auto& cam = static_cast<const Camera&>(*c);
                out.cameras.push_back({&cam, cam.viewMatrix(), o.position()});
            } else if (&t == &DirectionalLight::staticType() && !haveLight) {
                // The first enabled light in traversal order wins; haveLight makes later ones
                // match no branch. The environment works the same way.
                const auto& l = static_cast<const DirectionalLight&>(*c);
                haveLight = true;
                // The object's forward is the way the light travels, hence the minus sign.
                out.light.towardsLight = -glm::normalize(o.forward());
                out.light.color = l.color;
                out.light.intensity = l.intensity;
                out.light.ambient = l.ambient;
                out.light.shadows = l.shadows;
                out.light.shadowDistance = l.shadowDistance;
                out.light.shadowStrength = l.shadowStrength;
            } else if (&t == &Environment::staticType() && !haveEnv) {
                haveEnv = true;
                const auto& e = static_cast<const Environment&>(*c);
                out.environment.skyTop = e.skyTop;
                out.environment.skyHorizon = e.skyHorizon;
                out.environment.ground = e.ground;
                out.environment.fogColor = e.fogColor;
                out.environment.fogStart = e.fogStart;
                out.environment.fogEnd = e.fogEnd;
            } else if (&t == &ParticleSystem::staticType()) {
                const auto& p = static_cast<const ParticleSystem&>(*c);
                if (!p.particles().empty()) out.particles.push_back(&p);
            } else if (&t == &TextMesh::staticType()) {
                const auto& tm = static_cast<const TextMesh&>(*c);
                if (!tm.text.empty()) out.texts.push_back({&tm, o.worldMatrix(), o.layer()});
            }
        }
    });

    // Equal items stay in traversal order, which keeps the instance order repeatable.
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return batchKey(a) < batchKey(b); });
    out.instances.reserve(items.size());
    for (size_t i = 0; i < items.size(); ++i) {
        const Item& it = items[i];
        // After sorting, equal keys are neighbours, so comparing with the previous item is enough
        // to find where a batch starts. Keys A, A, B give batches with first instance 0 and count
        // 2, then first instance 2 and count 1.
        if (i == 0 || batchKey(items[i - 1]) != batchKey(it)) {
            DrawBatch b;
            b.mesh = it.keep;
            b.subMesh = it.subMesh;
            b.texture = it.material->texture;
            b.gloss = it.material->gloss;
            b.unlit = it.material->unlit;
            b.castShadows = it.castShadows;
            // Read before this item's instance is appended, so it is the index that instance is
            // about to get.
            b.firstInstance = uint32_t(out.instances.size());
            out.batches.push_back(b);
        }
        out.instances.push_back(it.data);
        // Must grow in step with instances: both are read with the same index, and one batch may
        // mix layers.
        out.instanceLayers.push_back(it.layer);
        ++out.batches.back().instanceCount;
    }
    std::stable_sort(casters.begin(), casters.end(),
                     [](const Caster& a, const Caster& b) { return a.meshOrdinal < b.meshOrdinal; });
    for (size_t i = 0; i < casters.size(); ++i) {
        if (i == 0 || casters[i - 1].meshOrdinal != casters[i].meshOrdinal)
            out.shadowBatches.push_back({casters[i].mesh, uint32_t(out.shadowInstances.size()), 0});
        InstanceData d;
        d.model = casters[i].model;
        out.shadowInstances.push_back(d);
        ++out.shadowBatches.back().instanceCount;
    }
    // Cameras of equal depth keep their traversal order.
    std::stable_sort(out.cameras.begin(), out.cameras.end(),
                     [](const CameraView& a, const CameraView& b) { return a.camera->depth < b.camera->depth; });
}

}  // namespace rw

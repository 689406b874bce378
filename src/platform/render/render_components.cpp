/*
 * Makes the render components known to a type registry by adding each class in turn.
 */
#include "platform/render/render_components.hpp"

#include "platform/render/animation.hpp"
#include "platform/render/animator.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/directional_light.hpp"
#include "platform/render/mesh_renderer.hpp"
#include "platform/render/model_instance.hpp"
#include "platform/render/orbit_camera.hpp"
#include "platform/render/particle_system.hpp"
#include "platform/render/text_mesh.hpp"
#include "platform/render/uv_scroll.hpp"

namespace rw {

// The include list must cover each type added, since add() is a template instantiated on the
// class. Environment has no header under its own name above and comes in through one of the
// others.
void registerRenderComponents(TypeRegistry& types) {
    types.add<MeshRenderer>();
    types.add<Camera>();
    types.add<DirectionalLight>();
    types.add<Environment>();
    types.add<ParticleSystem>();
    types.add<Animation>();
    types.add<Animator>();
    types.add<TextMesh>();
    types.add<ModelInstance>();
    types.add<OrbitCamera>();
    types.add<UvScroll>();
}

}  // namespace rw

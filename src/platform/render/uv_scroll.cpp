#include "platform/render/uv_scroll.hpp"

#include <cmath>

#include "platform/core/engine.hpp"
#include "platform/render/mesh_renderer.hpp"

namespace rw {

void UvScroll::update() {
    auto* r = gameObject().getComponent<MeshRenderer>();
    Material* m = r && material >= 0 ? r->material(size_t(material)) : nullptr;
    if (!m) return;
    const float dt = engine().time().deltaTime;
    // wrapped to one repeat so the offset keeps its precision however long the scene runs
    m->textureOffset = glm::fract(m->textureOffset + speed * dt);
}

}  // namespace rw

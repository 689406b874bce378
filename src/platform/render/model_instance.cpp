/*
 * Turns a model name into scene objects when the component wakes, then recolours the paint
 * materials found below its object. An unknown name is reported by the contract check and logged
 * again on waking, which leaves the object unbuilt.
 */
#include "platform/render/model_instance.hpp"

#include "platform/core/log.hpp"
#include "platform/core/world.hpp"
#include "platform/render/mesh_renderer.hpp"
#include "platform/render/model.hpp"

namespace rw {

namespace {
void repaint(GameObject& o, const Color& paint) {
    // Recursion covers the whole subtree, so children the scene added are recoloured too.
    if (auto* r = o.getComponent<MeshRenderer>())
        for (size_t i = 0; i < r->materialCount(); ++i)
            if (Material* m = r->material(i); m->name.rfind("paint", 0) == 0) m->color = paint;
    for (ObjectRef ref : o.children())
        if (GameObject* c = o.world().get(ref)) repaint(*c, paint);
}
}  // namespace

void ModelInstance::describe(TypeBuilder<ModelInstance>& t) {
    t.field("model", &ModelInstance::model);
    t.field("paint", &ModelInstance::paint);
    t.check([](const ModelInstance& m, ContractReport& r) {
        if (!findModel(m.engine(), m.model))
            r.breach("ModelInstance on '" + m.gameObject().name() + "': unknown model '" + m.model + "' (field model)");
    });
}

void ModelInstance::awake() {
    if (!buildModelInto(gameObject(), model)) {
        log::error("ModelInstance on '{}': unknown model '{}' (field model)", gameObject().name(), model);
        return;
    }
    // Must follow the build, which creates the parts and their renderers.
    if (paint.a > 0) repaint(gameObject(), paint);
}

}  // namespace rw

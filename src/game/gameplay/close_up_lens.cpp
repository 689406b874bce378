#include "game/gameplay/close_up_lens.hpp"

#include <cmath>

#include "platform/core/world.hpp"

void CloseUpLens::describe(rw::TypeBuilder<CloseUpLens>& t) {
    t.field("target", &CloseUpLens::target);
    t.field("aimAbove", &CloseUpLens::aimAbove);
    t.field("reach", &CloseUpLens::reach);
    t.check([](const CloseUpLens& l, rw::ContractReport& report) {
        if (!l.world().get(l.target)) report.breach("target names no object");
        if (!l.gameObject().parent()) report.breach("a lens needs the camera object it belongs to as its parent");
    });
}

// A picture's horizon is level when the view has no roll: the rotation is a turn about the vertical followed by
// a tilt about the view's own right-hand axis.
void CloseUpLens::lateUpdate() {
    const rw::GameObject* parent = gameObject().parent();
    if (!parent) return;
    rw::Vec3 look = parent->rotation() * rw::Vec3(0, 0, 1);
    if (const rw::GameObject* tool = world().get(target); tool && tool->activeInHierarchy()) {
        const rw::Vec3 toTool = tool->position() + aimAbove - gameObject().position();
        if (glm::length(toTool) <= reach) look = toTool;
    }
    const float flat = std::sqrt(look.x * look.x + look.z * look.z);
    if (flat < 1e-4f) return;  // straight up or down: no horizon to keep
    const float yaw = std::atan2(look.x, look.z);
    const float tilt = std::atan2(-look.y, flat);
    gameObject().setRotation(glm::angleAxis(yaw, rw::Vec3(0, 1, 0)) * glm::angleAxis(tilt, rw::Vec3(1, 0, 0)));
}

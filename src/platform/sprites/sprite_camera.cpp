/*
 * Derives the world-to-screen mapping from the camera object's position and its orthoSize.
 */
#include "platform/sprites/sprite_camera.hpp"

#include <fmt/core.h>

#include "platform/core/game_object.hpp"

namespace rw {

SpriteView SpriteCamera::view(Vec2 screen) const {
    const Vec3 p = gameObject().position();
    // A 720-pixel-high screen at orthoSize 5 gives 72 pixels per unit.
    return {Vec2(p.x, p.y), screen.y / (2.f * orthoSize), screen};
}

void SpriteCamera::describe(TypeBuilder<SpriteCamera>& t) {
    t.field("orthoSize", &SpriteCamera::orthoSize).field("layer", &SpriteCamera::layer);
    t.check([](const SpriteCamera& c, ContractReport& r) {
        // Written as a negation so that NaN is reported too.
        if (!(c.orthoSize > 0)) r.breach("orthoSize must be above 0, not " + fmt::format("{:g}", c.orthoSize));
    });
}

}  // namespace rw

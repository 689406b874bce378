#pragma once
#include "platform/core/component.hpp"
#include "platform/sprites/screen_2d.hpp"

namespace rw {

/// How the 2D world of sprites maps onto the screen: y up, centred on the camera object.
struct SpriteView {
    Vec2 center{0};
    float pixelsPerUnit = 1;
    Vec2 screen{0};

    Vec2 toScreen(Vec2 world) const {
        return {(world.x - center.x) * pixelsPerUnit + screen.x * 0.5f, screen.y * 0.5f - (world.y - center.y) * pixelsPerUnit};
    }
};

/// The orthographic camera of the HUD and dialog sprites. Sprites draw only through an active camera;
/// deactivating its object takes the whole sprite HUD off the screen.
class SpriteCamera : public Component {
    RW_COMPONENT(SpriteCamera)
public:
    float orthoSize = 5;                 ///< half the screen height, in world units
    int layer = screen_layers::sprites;  ///< overlay layer the sprites draw in

    SpriteView view(Vec2 screen) const;

    static void describe(TypeBuilder<SpriteCamera>& t);
};

}  // namespace rw

#pragma once
#include "platform/core/component.hpp"
#include "platform/core/math.hpp"

namespace rw {

/// Slides the main-texture offset of one material of the object's mesh renderer, `speed` uv units per
/// second of game time (a conveyor, a flowing chute, a ground strip under a parked vehicle).
class UvScroll : public Component {
    RW_COMPONENT(UvScroll)
public:
    Vec2 speed{0, 0.5f};
    int material = 0;

    static void describe(TypeBuilder<UvScroll>& t) {
        t.field("speed", &UvScroll::speed);
        t.field("material", &UvScroll::material);
    }
    void update() override;
};

}  // namespace rw

#pragma once
#include <string>

#include "platform/core/component.hpp"

namespace rw {

/// One entry of a HUD marker manager's list: an icon over this object, shown while `hide` is clear.
class HudMarker : public Component {
    RW_COMPONENT(HudMarker)
public:
    std::string icon = "markers/pin";  ///< collection/name
    Color color{1.f, 0.78f, 0.1f, 1.f};
    Vec3 offset{0};                    ///< world offset from the object's position to the point marked
    bool hide = false;

    static void describe(TypeBuilder<HudMarker>& t);
};

}  // namespace rw

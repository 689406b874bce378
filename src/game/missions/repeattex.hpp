#pragma once
// A surface whose texture scrolls along its length at a rate the stage scripts and the player's vehicle set:
// the two track surfaces "Rectangle001" and "Rectangle003" of the drilling site.
#include <string_view>

#include "platform/core/component.hpp"

namespace rw {
class MeshRenderer;
}

class repeattex : public rw::Component {
    RW_COMPONENT(repeattex)
public:
    static void describe(rw::TypeBuilder<repeattex>& t);

    /// The two surfaces every script sets together.
    static constexpr const char* kSurfaces[] = {"Rectangle001", "Rectangle003"};

    float scrollSpeed = 0;  ///< texture units per second of game time
    float offset = 0;       ///< the offset written last

    void start() override;
    void update() override;

    /// Sets `scrollSpeed` on both surfaces and returns how many were found (active, with this component). With
    /// `who` given, each missing one is an error line naming it and `who`.
    static int setTrackSpeed(rw::World& world, float speed, std::string_view who = {});

private:
    rw::MeshRenderer* m_rend = nullptr;  ///< the object's own renderer, taken at the first frame
    bool m_reported = false;
};

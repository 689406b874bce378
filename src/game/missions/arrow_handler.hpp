#pragma once
// The guidance arrow on the player's vehicle: every frame it turns its holder towards the current level's target
// zone, until the mission-zone handler reports the zone reached (`ArrowOn`); in level 3 it then points at the
// level's second target while that stage is open.
#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/weak.hpp"

class ArrowHandler : public rw::Component {
    RW_COMPONENT(ArrowHandler)
public:
    static void describe(rw::TypeBuilder<ArrowHandler>& t);

    /// Level 3's second target, in `Collider`.
    static constexpr size_t kLevel3SecondTarget = 8;
    /// The level group whose deactivation opens level 3's second stage, in `level`.
    static constexpr size_t kLevel3Group = 2;

    /// The handler that ran its first frame last; reads as absent once its scene is gone, and until a vehicle
    /// was chosen (the controller enables the handler of the chosen vehicle only).
    static rw::Weak<ArrowHandler> instance;

    std::vector<rw::ObjectRef> Collider;  ///< level n's target zone at n - 1; level 3's second target at 8
    std::vector<rw::ObjectRef> level;     ///< level groups; only entry 2 (level 3's) is read
    rw::ObjectRef arrow;                  ///< the visible arrow
    rw::ObjectRef arrowParent;            ///< what is turned to face the target
    bool ArrowOn = false;                 ///< the current target is reached

    void start() override;
    void update() override;

private:
    /// Shows the arrow and turns its holder towards the target in `Collider`.
    void pointAt(size_t entry);
    bool m_reportedTarget = false;
};

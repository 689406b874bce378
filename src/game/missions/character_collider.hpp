#pragma once
// The end-of-level handler of a moving object: when its object enters the zone "Collider3" ... "Collider8"
// (tagged "MissionCollider") of the current level, the level-end cutscene starts (level 8: the level-complete
// dialog opens at once) and the level's object group goes.
#include <string>

#include "platform/core/component.hpp"

class characterCollider : public rw::Component {
    RW_COMPONENT(characterCollider)
public:
    static void describe(rw::TypeBuilder<characterCollider>& t);

    /// Whether entering the zone of that name ends this level: "Collider<level>" for levels 3 to 8.
    static bool endsLevel(const std::string& zone, int level);

    void onTriggerEnter(const rw::Contact& contact) override;
};

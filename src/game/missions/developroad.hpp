#pragma once
// Road laying on the road truck "Model_Trucks_Flatbed 3": driving through the marker zones tagged "1" to "9"
// makes the matching stretch of road appear. Levels 7 and 8 lay their own stretches for the markers "1" to "6";
// the markers "7" to "9" lay the same three stretches in every level. It hears its truck's contacts enabled or
// not, so the level test, not the enable switch, decides what it lays.
#include <array>
#include <string>

#include "platform/core/component.hpp"

class developroad : public rw::Component {
    RW_COMPONENT(developroad)
public:
    static void describe(rw::TypeBuilder<developroad>& t);

    /// The road stretches, inactive until their marker is reached.
    rw::ObjectRef collid, collid1, collid2, collid3, collid4, collid5, collid6, collid7, collid8, collid9, collid10,
        collid11, collid12, collid13, collid14;
    /// The fields above in order, with their names.
    static const std::array<rw::ObjectRef developroad::*, 15> kStretches;
    static const std::array<const char*, 15> kStretchNames;

    /// The stretch (index into `collid`) that the marker of this tag lays in this level; -1 for none.
    static int stretchFor(const std::string& tag, int level);

    void onTriggerEnter(const rw::Contact& contact) override;
};

/*
 * Reveals a stretch of road when a numbered marker zone is entered. The contact handler passes the
 * zone's tag and the current level to stretchFor, and the index it returns picks both the object
 * to activate and its name from two parallel tables.
 */
#include "game/missions/developroad.hpp"

#include "game/gameplay/scene_lookup.hpp"
#include "game/state/game_manager.hpp"
#include "platform/core/world.hpp"

namespace {
constexpr const char* kWho = "developroad";
constexpr int kMarkers = 9;
}  // namespace

// The order matters: stretchFor returns positions in this table, and kStretchNames must match it
// entry by entry, because describe registers the fields from both.
const std::array<rw::ObjectRef developroad::*, 15> developroad::kStretches = {
    &developroad::collid,   &developroad::collid1,  &developroad::collid2,  &developroad::collid3,
    &developroad::collid4,  &developroad::collid5,  &developroad::collid6,  &developroad::collid7,
    &developroad::collid8,  &developroad::collid9,  &developroad::collid10, &developroad::collid11,
    &developroad::collid12, &developroad::collid13, &developroad::collid14};
const std::array<const char*, 15> developroad::kStretchNames = {
    "collid",  "collid1",  "collid2",  "collid3",  "collid4",  "collid5",  "collid6", "collid7",
    "collid8", "collid9", "collid10", "collid11", "collid12", "collid13", "collid14"};

void developroad::describe(rw::TypeBuilder<developroad>& t) {
    for (size_t k = 0; k < kStretches.size(); ++k) t.field(kStretchNames[k], kStretches[k]);
}

// Tag "4" gives 3 (collid3) in level 7, 12 (collid12) in level 8 and -1 in other levels, while "8"
// gives 7 in every level. The whole tag must match, so "10" lays nothing.
int developroad::stretchFor(const std::string& tag, int level) {
    int marker = 0;
    for (int n = 1; n <= kMarkers; ++n)
        if (tag == std::to_string(n)) marker = n;
    if (marker == 0) return -1;
    if (marker >= 7) return marker - 1;  // "7" to "9": collid6 to collid8 whatever the level
    if (level == 7) return marker - 1;   // collid to collid5
    if (level == 8) return marker + 8;   // collid9 to collid14
    return -1;
}

void developroad::onTriggerEnter(const rw::Contact& contact) {
    const int k = stretchFor(contact.otherTag, GameManager::Instance().i_CurrentLevel);
    if (k < 0) return;
    SceneLookup::setActive(world(), this->*kStretches[size_t(k)], true, kStretchNames[size_t(k)], kWho);
}

#pragma once
// The HUD objects the drilling components switch on every contact step of the truck. Each is found by name
// once and again only after the scene's structure has changed, so the answer is what a fresh look-up would
// give without one on every physics step.
#include "platform/core/found_by_name.hpp"

struct DrillingHud {
    rw::FoundByName pause{"PauseBtn"};
    rw::FoundByName armButton{"down"};
    rw::FoundByName drillButton{"dri"};
    rw::FoundByName armArrow{"arrowpoint11"};    ///< points at the arm button
    rw::FoundByName drillArrow{"arrowpoint21"};  ///< points at the drill button
};

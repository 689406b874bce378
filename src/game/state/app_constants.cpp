/*
 * Formats a level's lock key without a range check; 3 gives "LEVEL_3_LOCKED".
 */
#include "game/state/app_constants.hpp"

#include <fmt/format.h>

std::string AppConstants::levelLockedKey(int level) { return fmt::format("LEVEL_{}_LOCKED", level); }

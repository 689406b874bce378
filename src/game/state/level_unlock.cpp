/*
 * Records level progress in the preference store; completing level 3 clears the lock of level 4.
 */
#include "game/state/level_unlock.hpp"

#include "game/state/app_constants.hpp"
#include "game/state/bool_prefs.hpp"

void unlockAfterLevel(rw::KeyValueStore& store, int level) {
    if (level == 8) return;
    BoolPrefs::set(store, AppConstants::levelLockedKey(level + 1), false);
    // Replaying level 2 with 5 stored leaves 5.
    if (level >= store.getInt("LevelsUnlocked")) store.setInt("LevelsUnlocked", level);
}

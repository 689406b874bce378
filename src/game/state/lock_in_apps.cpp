#include "game/state/lock_in_apps.hpp"

#include "game/state/app_constants.hpp"
#include "game/state/bool_prefs.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/store/key_value_store.hpp"

void LockInApps::start() {
    rw::KeyValueStore* store = engine().service<rw::KeyValueStore>();
    if (!store) {
        rw::log::error("LockInApps: no preference store; the first-run level locks are not written");
        return;
    }
    if (BoolPrefs::get(*store, AppConstants::IS_FIRST_TIME, false)) return;
    BoolPrefs::set(*store, AppConstants::CHECK_LEVEL_1_LOCKED, false);
    for (const char* key : {AppConstants::CHECK_LEVEL_2_LOCKED, AppConstants::CHECK_LEVEL_3_LOCKED,
                            AppConstants::CHECK_LEVEL_4_LOCKED, AppConstants::CHECK_LEVEL_5_LOCKED,
                            AppConstants::CHECK_LEVEL_6_LOCKED, AppConstants::CHECK_LEVEL_7_LOCKED,
                            AppConstants::CHECK_LEVEL_8_LOCKED})
        BoolPrefs::set(*store, key, true);
    // The marker goes last: a first run cut short before it is simply redone at the next start, where
    // writing it first would leave levels 2 to 8 open for good.
    BoolPrefs::set(*store, AppConstants::IS_FIRST_TIME, true);
}

/*
 * Adds LockInApps to the type registry, the only component registered here.
 */
#include "game/state/state_components.hpp"

#include "game/state/lock_in_apps.hpp"

void registerStateComponents(rw::TypeRegistry& types) { types.add<LockInApps>(); }

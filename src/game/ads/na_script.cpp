/*
 * Defines the process-wide weak reference that NAScript::awake() uses to keep one instance.
 */
#include "game/ads/na_script.hpp"

rw::Weak<NAScript> NAScript::instance;

/*
 * Translates flags to and from stored ints; the two reads differ only for an absent key.
 */
#include "game/state/bool_prefs.hpp"

void BoolPrefs::set(rw::KeyValueStore& store, std::string_view key, bool value) { store.setInt(key, value ? 1 : 0); }

bool BoolPrefs::get(const rw::KeyValueStore& store, std::string_view key) { return store.getInt(key) == 1; }

// A present key holding 2 gives false even when `defaultValue` is true.
bool BoolPrefs::get(const rw::KeyValueStore& store, std::string_view key, bool defaultValue) {
    return store.hasKey(key) ? get(store, key) : defaultValue;
}

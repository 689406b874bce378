#pragma once
// Flags in the preference store, kept as the int 1 (true) or 0 (false).
#include <string_view>

#include "platform/store/key_value_store.hpp"

class BoolPrefs {
public:
    static void set(rw::KeyValueStore& store, std::string_view key, bool value);
    /// True only when the key holds exactly the int 1; absent, any other number or another type reads false.
    static bool get(const rw::KeyValueStore& store, std::string_view key);
    /// `defaultValue` when the key is absent; otherwise as get().
    static bool get(const rw::KeyValueStore& store, std::string_view key, bool defaultValue);
};

#pragma once
// The one place where the level-lock keys and the first-run key of the preference store are declared.
#include <string>

class AppConstants {
public:
    static constexpr const char* CHECK_LEVEL_1_LOCKED = "LEVEL_1_LOCKED";
    static constexpr const char* CHECK_LEVEL_2_LOCKED = "LEVEL_2_LOCKED";
    static constexpr const char* CHECK_LEVEL_3_LOCKED = "LEVEL_3_LOCKED";
    static constexpr const char* CHECK_LEVEL_4_LOCKED = "LEVEL_4_LOCKED";
    static constexpr const char* CHECK_LEVEL_5_LOCKED = "LEVEL_5_LOCKED";
    static constexpr const char* CHECK_LEVEL_6_LOCKED = "LEVEL_6_LOCKED";
    static constexpr const char* CHECK_LEVEL_7_LOCKED = "LEVEL_7_LOCKED";
    static constexpr const char* CHECK_LEVEL_8_LOCKED = "LEVEL_8_LOCKED";
    static constexpr const char* IS_FIRST_TIME = "first_time_lock_items";

    /// The lock key of level n: "LEVEL_" + n in decimal + "_LOCKED", for code that picks the level by number.
    static std::string levelLockedKey(int level);
};

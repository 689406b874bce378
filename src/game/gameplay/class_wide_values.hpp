#pragma once
// Class-wide values of the mission components that the gameplay controller writes: the load counters
// `game.i` … `game4.i` reset at their level's start and `gamewin.speed` stopped at a level's end. The mission
// components own them and bind them here by name when they register, so the controller (which the missions
// build on) reaches them without depending on the missions.
#include <string>
#include <string_view>

class ClassWideValues {
public:
    static void bind(const std::string& name, int* value);
    static void bind(const std::string& name, float* value);
    /// Writes the value bound under `name`; false when nothing is bound there (that mission is not built in).
    static bool set(std::string_view name, int value);
    static bool set(std::string_view name, float value);
};

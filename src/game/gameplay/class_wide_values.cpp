/*
 * Keeps two tables from names to addresses, one for ints and one for floats, and writes through
 * them into variables owned elsewhere. A name must be bound before set can reach it, and the
 * variable must live as long as set may be called.
 */
#include "game/gameplay/class_wide_values.hpp"

#include <map>

namespace {
// Ordered maps keyed by std::string with a transparent comparator, so look-ups by string_view need no copy.
std::map<std::string, int*, std::less<>>& ints() {
    // Created on first use, so a bind made during static initialisation finds the map ready.
    static std::map<std::string, int*, std::less<>> m;
    return m;
}
std::map<std::string, float*, std::less<>>& floats() {
    static std::map<std::string, float*, std::less<>> m;
    return m;
}
}  // namespace

// Binding a name again replaces the earlier address.
void ClassWideValues::bind(const std::string& name, int* value) { ints()[name] = value; }
void ClassWideValues::bind(const std::string& name, float* value) { floats()[name] = value; }

bool ClassWideValues::set(std::string_view name, int value) {
    auto it = ints().find(name);
    if (it == ints().end()) return false;
    *it->second = value;
    return true;
}

// The argument's type picks the table: a float's name written with a plain 0 is sought among the
// ints and gives false.
bool ClassWideValues::set(std::string_view name, float value) {
    auto it = floats().find(name);
    if (it == floats().end()) return false;
    *it->second = value;
    return true;
}

#pragma once
// Tween parameter names and values are matched regardless of letter case: game code writes both "isLocal" and
// "islocal", "easeType" and "easetype".
#include <cctype>
#include <string_view>

namespace rw {

inline bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

}  // namespace rw

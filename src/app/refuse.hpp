#pragma once
// The one way the program tells its user what went wrong: one line on stderr, its bytes escaped (it may quote a
// file, a setting or the command line), and the status to exit with.
#include <cstdio>
#include <string>

#include "platform/core/printable.hpp"

namespace app {

inline int refuse(const std::string& message, int status = 2) {
    std::fprintf(stderr, "roadwright: %s\n", rw::printable(message).c_str());
    return status;
}

}  // namespace app

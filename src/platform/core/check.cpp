#include "platform/core/check.hpp"

#include <cstdio>
#include <cstdlib>

#include "platform/core/log.hpp"

namespace rw::detail {

bool checkFailed(const char* condition, const char* message, const char* file, int line, bool& told) {
    if (kChecksAbort) {
        // Straight to stderr: the log may be switched off, and this is the last line the program writes.
        std::fprintf(stderr, "%s:%d: check failed: %s (%s)\n", file, line, condition, message);
        std::fflush(stderr);
        std::abort();
    }
    if (!told) {
        told = true;
        log::error("{}:{}: check failed: {} ({}); refused", file, line, condition, message);
    }
    return false;
}

}  // namespace rw::detail

#pragma once
#include <cstdint>

namespace rw {

/// What the sandbox SDK has been asked to do so far: for diagnostics, state dumps and tests.
struct AdsStats {
    int64_t initializeCalls = 0;
    int64_t loadRequests = 0;
    int64_t filled = 0;
    int64_t failedLoads = 0;
    int64_t shows = 0;
    int64_t clicks = 0;
};

}  // namespace rw

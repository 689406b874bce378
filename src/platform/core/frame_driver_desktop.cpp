/*
 * Runs frames in a blocking loop, then calls `finished` once.
 */
#include "platform/core/frame_driver.hpp"

namespace rw {

void driveFrames(std::function<bool()> frame, std::function<void()> finished) {
    while (frame()) {
    }
    finished();
}

}  // namespace rw

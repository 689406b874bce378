#include <emscripten.h>

#include <utility>

#include "platform/core/frame_driver.hpp"

namespace rw {

namespace {
struct Frames {
    std::function<bool()> frame;
    std::function<void()> finished;
};

void runOne(void* arg) {
    auto* frames = static_cast<Frames*>(arg);
    if (frames->frame()) return;
    emscripten_cancel_main_loop();
    const std::function<void()> finished = std::move(frames->finished);
    delete frames;
    finished();
    // the page learns that the game has ended (its tests wait for that)
    EM_ASM({ if (Module['onFramesEnd']) Module['onFramesEnd'](); });
}
}  // namespace

void driveFrames(std::function<bool()> frame, std::function<void()> finished) {
    // 0 frames a second: the browser's animation frame paces the loop. The last argument unwinds the
    // caller's JavaScript stack without touching its C++ stack, which stays valid for the callbacks.
    emscripten_set_main_loop_arg(runOne, new Frames{std::move(frame), std::move(finished)}, 0, true);
}

}  // namespace rw

#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/result.hpp"

namespace rw {

class Mixer;

/// Where the mixed sound goes. The real device pulls from the mixer on its own thread; the null device
/// mixes into a buffer nobody plays, driven by the frame loop, so tests and headless runs exercise the
/// real mixer at the pace of the game's clock.
class AudioDevice {
public:
    /// The system's sound output, or why there is none worth playing to (no driver, no card, or a driver that
    /// plays nothing).
    static Result<std::unique_ptr<AudioDevice>> open(int sampleRate, int bufferFrames);
    static std::unique_ptr<AudioDevice> openNull(int sampleRate);

    virtual ~AudioDevice() = default;
    virtual int sampleRate() const = 0;
    /// False for the null device.
    virtual bool audible() const = 0;
    /// Starts taking sound from the mixer, which must outlive the device.
    virtual void start(Mixer& mixer) = 0;
    /// The null device mixes this many real seconds; a real device keeps its own pace and ignores it.
    virtual void advance(double /*seconds*/) {}

    /// Times the device found nothing mixed and played silence instead, and the frames of it, so far.
    struct Underruns {
        uint64_t count = 0;
        uint64_t frames = 0;
    };
    virtual Underruns underruns() const { return {}; }
};

}  // namespace rw

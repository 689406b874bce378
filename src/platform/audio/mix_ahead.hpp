#pragma once
#include <atomic>
#include <cstdint>
#include <vector>

#include "platform/audio/audio_device.hpp"

namespace rw {

class Mixer;

/// Sound mixed ahead of the device: a mixing thread keeps `lead` frames waiting in a ring, and the device's
/// callback only copies from it. A slow frame on the main thread, or the mixing thread missing a turn, eats into
/// the lead instead of the device's buffer. When the ring runs dry the device gets silence for the missing
/// frames, counted as an underrun. One thread tops up, one pulls; neither waits on the other.
class MixAhead {
public:
    MixAhead(int capacityFrames, int leadFrames);

    /// Mixing thread: renders until `lead` frames wait; the frames rendered.
    int topUp(Mixer& mixer);
    /// Device thread: fills `frames` stereo frames, silence for what is not mixed yet.
    void pull(float* stereo, int frames);

    int lead() const { return m_lead; }
    /// Frames mixed and not yet pulled.
    int buffered() const;
    AudioDevice::Underruns underruns() const;

private:
    std::vector<float> m_ring;  ///< interleaved stereo
    int m_capacity;
    int m_lead;
    std::atomic<uint64_t> m_written{0};  ///< frames, counted from the start
    std::atomic<uint64_t> m_read{0};
    std::atomic<uint64_t> m_underruns{0};
    std::atomic<uint64_t> m_silentFrames{0};
};

}  // namespace rw

/*
 * Passes stereo frames from a mixing thread to a device thread through a ring without locks. Two
 * frame counters only grow: their difference is what waits, and each one modulo the capacity gives
 * its place in the ring. Each side stores only its own counter, with release order, after it has
 * finished with the samples; the other side's acquire load pairs with that.
 */
#include "platform/audio/mix_ahead.hpp"

#include <algorithm>
#include <cstring>

#include "platform/audio/mixer.hpp"

namespace rw {

namespace {
/// Small enough that a command sent meanwhile is heard after a few milliseconds, not a whole lead later.
constexpr int kChunkFrames = 256;
}  // namespace

MixAhead::MixAhead(int capacityFrames, int leadFrames)
    : m_ring(size_t(2 * std::max(capacityFrames, 1))),
      m_capacity(std::max(capacityFrames, 1)),
      m_lead(std::clamp(leadFrames, 1, m_capacity)) {}

int MixAhead::buffered() const {
    return int(m_written.load(std::memory_order_acquire) - m_read.load(std::memory_order_acquire));
}

int MixAhead::topUp(Mixer& mixer) {
    const uint64_t read = m_read.load(std::memory_order_acquire);
    uint64_t written = m_written.load(std::memory_order_relaxed);
    int rendered = 0;
    while (int(written - read) < m_lead) {
        const int at = int(written % uint64_t(m_capacity));
        // A run ends at the ring's edge because render writes one contiguous stretch: capacity
        // 1000, lead 800, read 500 and written 900 give runs of 100, 256 and 44 frames.
        const int n = std::min({m_lead - int(written - read), kChunkFrames, m_capacity - at});
        mixer.render(&m_ring[size_t(2 * at)], n);
        written += uint64_t(n);
        rendered += n;
        m_written.store(written, std::memory_order_release);
    }
    return rendered;
}

void MixAhead::pull(float* stereo, int frames) {
    const uint64_t written = m_written.load(std::memory_order_acquire);
    uint64_t read = m_read.load(std::memory_order_relaxed);
    const int available = int(written - read);
    const int n = std::min(frames, available);
    for (int done = 0; done < n;) {
        const int at = int(read % uint64_t(m_capacity));
        const int run = std::min(n - done, m_capacity - at);
        std::memcpy(stereo + 2 * done, &m_ring[size_t(2 * at)], size_t(2 * run) * sizeof(float));
        done += run;
        read += uint64_t(run);
    }
    // Stored only after the copy, since it lets topUp overwrite these frames.
    m_read.store(read, std::memory_order_release);
    if (n < frames) {
        std::memset(stereo + 2 * n, 0, size_t(2 * (frames - n)) * sizeof(float));
        // A short call counts once, however much is missing: 512 frames asked with 200 waiting
        // adds 312 silent frames.
        m_underruns.fetch_add(1, std::memory_order_relaxed);
        m_silentFrames.fetch_add(uint64_t(frames - n), std::memory_order_relaxed);
    }
}

AudioDevice::Underruns MixAhead::underruns() const {
    return {m_underruns.load(std::memory_order_relaxed), m_silentFrames.load(std::memory_order_relaxed)};
}

}  // namespace rw

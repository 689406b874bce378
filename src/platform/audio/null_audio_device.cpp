#include <algorithm>

#include "platform/audio/audio_device.hpp"
#include "platform/audio/mixer.hpp"

namespace rw {

namespace {

class NullAudioDevice final : public AudioDevice {
public:
    explicit NullAudioDevice(int sampleRate) : m_sampleRate(sampleRate) {}
    int sampleRate() const override { return m_sampleRate; }
    bool audible() const override { return false; }
    void start(Mixer& mixer) override { m_mixer = &mixer; }

    void advance(double seconds) override {
        if (!m_mixer) return;
        // A stalled frame still moves sounds on, but at most a second's worth.
        if (seconds > 0) m_pendingFrames += std::min(seconds, 1.0) * m_sampleRate;
        int frames = int(m_pendingFrames);
        m_pendingFrames -= frames;
        // Nothing is heard, so nothing is mixed; the voices still move on, in the chunks a device would take.
        m_mixer->advance(0);  // takes the queued changes even on a frame too short to play
        while (frames > 0) {
            const int n = std::min(frames, kChunk);
            m_mixer->advance(n);
            frames -= n;
        }
    }

private:
    static constexpr int kChunk = 512;
    int m_sampleRate;
    Mixer* m_mixer = nullptr;
    double m_pendingFrames = 0;
};

}  // namespace

std::unique_ptr<AudioDevice> AudioDevice::openNull(int sampleRate) { return std::make_unique<NullAudioDevice>(sampleRate); }

}  // namespace rw

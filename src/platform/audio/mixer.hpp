#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "platform/audio/audio_clip.hpp"
#include "platform/audio/spsc_queue.hpp"

namespace rw {

/// How one voice sounds; values are already in range when they reach the mixer.
struct VoiceParams {
    float volume = 1;  ///< 0..1
    float pitch = 1;   ///< playback speed, > 0
    bool loop = false;
    bool ignoreListenerVolume = false;
    bool ignoreListenerPause = false;
    uint8_t group = 0;  ///< index into the mixer's groups; 0 is the master group
};

/// One change handed from the main thread to the audio thread.
struct MixerCommand {
    enum class Kind : uint8_t { Start, Resume, Pause, Stop, Params, Listener, GroupGain, MasterGain };
    Kind kind = Kind::Stop;
    uint16_t voice = 0;
    uint32_t playId = 0;
    const AudioClip* clip = nullptr;
    VoiceParams params;
    float value = 0;      ///< listener volume, group gain or master gain
    bool paused = false;  ///< listener pause
    uint8_t group = 0;
};

/// A voice reached the end of a clip that does not loop.
struct MixerEvent {
    uint16_t voice = 0;
    uint32_t playId = 0;
};

/// The audio-thread half of the sound output: voices reading clips, summed in float, scaled by their group,
/// the listener and the master gain, then kept inside -1..1 by a soft knee, as interleaved stereo. Only the hand-over queues
/// cross threads; render() never allocates, locks or logs.
class Mixer {
public:
    static constexpr int kMaxVoices = 64;
    static constexpr int kMaxGroups = 16;
    /// Gain changes on a playing voice glide over this many frames, so volume moves do not click.
    static constexpr int kRampFrames = 128;
    /// Output up to this level passes unchanged; beyond it, it is bent smoothly to stay inside -1..1.
    static constexpr float kClipKnee = 0.8f;

    explicit Mixer(int sampleRate);

    int sampleRate() const { return m_sampleRate; }

    /// Main thread: queue a change; false when the queue is full.
    bool send(const MixerCommand& command) { return m_commands.push(command); }
    /// Main thread: the next voice that finished, if any.
    bool pollEvent(MixerEvent& event) { return m_events.pop(event); }

    /// Audio thread: applies the queued changes, then writes `frames` stereo frames (2 floats each).
    void render(float* stereo, int frames);

private:
    enum class VoiceState : uint8_t { Idle, Playing, Paused };
    struct Voice {
        VoiceState state = VoiceState::Idle;
        const AudioClip* clip = nullptr;
        uint32_t playId = 0;
        VoiceParams params;
        double position = 0;  ///< in clip samples
        float gain = 0;       ///< gain applied now
        float target = 0;     ///< gain being ramped towards
        float gainStep = 0;   ///< per-frame change while ramping
        int rampLeft = 0;
    };

    void apply(const MixerCommand& c);
    void renderBlock(float* stereo, int frames);
    float targetGain(const Voice& v) const;
    /// Adds one voice into the mono mix; false when a clip without loop ran out.
    bool mixVoice(Voice& v, int frames);

    int m_sampleRate;
    SpscQueue<MixerCommand, 4096> m_commands;
    SpscQueue<MixerEvent, 1024> m_events;
    std::array<Voice, kMaxVoices> m_voices{};
    std::array<float, kMaxGroups> m_groupGain{};
    float m_listenerVolume = 1;
    bool m_listenerPaused = false;
    float m_masterGain = 1;
    std::vector<float> m_mono;  ///< one block of the mono sum, sized once
};

}  // namespace rw

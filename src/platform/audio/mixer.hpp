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
    float pan = 0;     ///< -1 left .. 1 right; the far channel falls away, the near one keeps its level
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

/// A voice fell silent for good: it reached the end of a clip that does not loop, or it finished fading out
/// after a stop. Only then may its slot take another sound.
struct MixerEvent {
    uint16_t voice = 0;
    uint32_t playId = 0;
};

/// The audio-thread half of the sound output: voices reading clips, panned, summed in float, scaled by their
/// group, the listener and the master gain, then kept inside -1..1 by a soft knee, as interleaved stereo. Nothing
/// starts or ends with a jump: a stop, a pause (the source's or the listener's) and a resume fade over
/// kFadeFrames, and a loop, which may begin mid-wave, fades in. Only the hand-over queues cross threads;
/// render() never allocates, locks or logs.
class Mixer {
public:
    static constexpr int kMaxVoices = 64;
    static constexpr int kMaxGroups = 16;
    /// Gain changes on a playing voice glide over this many frames, so volume moves do not click.
    static constexpr int kRampFrames = 128;
    /// Stops, pauses, resumes and loop starts fade over this many frames (10 ms at 48 kHz).
    static constexpr int kFadeFrames = 480;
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
    /// Audio thread of a device that plays nothing: applies the queued changes and moves every voice on by
    /// `frames` exactly as render() would (the same voices finish on the same call), without mixing a sample.
    /// The gains it would have heard are not kept, so a mixer is either rendered or advanced, never both.
    void advance(int frames);

private:
    enum class VoiceState : uint8_t { Idle, Playing, Paused };
    struct Voice {
        VoiceState state = VoiceState::Idle;
        const AudioClip* clip = nullptr;
        uint32_t playId = 0;
        VoiceParams params;
        bool stopping = false;  ///< fading out, then idle
        double position = 0;    ///< in clip samples
        float gain[2] = {0, 0};    ///< left and right gain applied now
        float target[2] = {0, 0};  ///< being ramped towards
        float gainStep[2] = {0, 0};
        int rampLeft = 0;
        float fade = 1;  ///< 0..1, towards 0 while stopping or held, towards 1 otherwise
    };

    void apply(const MixerCommand& c);
    void renderBlock(float* stereo, int frames);
    void targetGains(const Voice& v, float out[2]) const;
    bool held(const Voice& v) const;
    void finish(Voice& v);
    /// Adds one voice into the stereo mix; false when it is done: a clip without loop ran out, or a stop faded out.
    bool mixVoice(Voice& v, int frames);
    /// mixVoice without the sound: only where the voice is in its clip, its fade and whether it is done.
    bool moveVoice(Voice& v, int frames);
    /// The start of a block, shared by rendering and advancing: false when the voice is skipped for it
    /// (idle, or held after fading out, which ends a stop).
    bool runsThisBlock(Voice& v);

    int m_sampleRate;
    SpscQueue<MixerCommand, 4096> m_commands;
    SpscQueue<MixerEvent, 1024> m_events;
    std::array<Voice, kMaxVoices> m_voices{};
    std::array<float, kMaxGroups> m_groupGain{};
    float m_listenerVolume = 1;
    bool m_listenerPaused = false;
    float m_masterGain = 1;
    float m_master = 1;         ///< master gain applied now, gliding towards m_masterGain
    std::vector<float> m_sum;   ///< one block of the stereo sum, sized once
};

}  // namespace rw

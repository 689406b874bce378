#pragma once
#include <array>
#include <cstdint>
#include <memory>

#include "platform/audio/audio_mixer.hpp"
#include "platform/audio/clip_library.hpp"
#include "platform/audio/mixer.hpp"
#include "platform/core/engine_system.hpp"
#include "platform/core/weak.hpp"
#include "platform/core/math.hpp"

namespace rw {

class AudioDevice;
class AudioSource;

struct AudioSettings {
    bool useDevice = true;  ///< false: the null device from the start (tests, headless runs)
    bool synthesise = true;  ///< false: no clip is made, every one is silence (headless runs)
    int sampleRate = 48000;
    /// Device buffer: about 11 ms at 48 kHz. The device copies from sound mixed 32 ms further ahead by a thread
    /// of its own, so neither a busy renderer nor a loaded machine's scheduling leaves it empty.
    int bufferFrames = 512;
};

/// Where the world is heard from: the active camera's place and its right-hand axis.
struct ListenerPose {
    Vec3 position{0};
    Vec3 right{1, 0, 0};
};

/// Sound output for the game: the device (or the null device when there is none), the mixer with its groups,
/// the clips, and the listener that scales and pauses every source. Add it to the engine with addSystem; audio
/// sources find it there. Without it the game plays silently. Main thread only, except the mixing itself.
class AudioSystem : public EngineSystem {
public:
    explicit AudioSystem(AudioSettings settings = {});
    ~AudioSystem() override;
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    ClipLibrary& clips() { return m_clips; }
    AudioMixer& mixer() { return *m_audioMixer; }
    /// True when a real sound device plays the mix.
    bool audible() const;
    int sampleRate() const { return m_mixer->sampleRate(); }

    /// Scales every source except those that ignore the listener volume; 0..1.
    void setListenerVolume(float volume);
    float listenerVolume() const { return m_listenerVolume; }
    /// Holds every source except those that ignore the listener pause; they continue where they were.
    void setListenerPaused(bool paused);
    bool listenerPaused() const { return m_listenerPaused; }
    /// Spatial sources are panned and attenuated from here; without a pose they play unplaced, centred.
    void setListenerPose(const ListenerPose& pose);
    /// A listener's pose for this frame: the highest priority offered wins at the frame's end, and with none
    /// offered the last pose stays.
    void offerListenerPose(const ListenerPose& pose, int priority);
    const ListenerPose* listenerPose() const { return m_hasPose ? &m_pose : nullptr; }
    /// Silences the output without touching any source, group or listener setting.
    void setMuted(bool muted);
    bool muted() const { return m_muted; }

    /// Mixes `frames` stereo frames into `stereo` by hand (2 floats a frame): the null device's test path.
    /// False, and nothing written, when a real device is playing. The frame loop also advances the null
    /// device by each frame's real seconds (game time scale does not slow sound).
    bool render(float* stereo, int frames);
    /// Sources playing on a voice now.
    int voicesInUse() const;

    void update(const Time& time) override;
    /// Moves spatial sources with their objects and the listener.
    void lateUpdate(const Time& time) override;

private:
    friend class AudioSource;
    struct VoiceOwner {
        bool taken = false;
        Weak<AudioSource> source;  ///< the source it plays for, while taken
        uint32_t playId = 0;
        bool fadingOut = false;  ///< given up by its source; free once the mixer says it fell silent
    };
    /// A free voice for the source, or -1 (logged) when all are taken.
    int acquireVoice(AudioSource& source, const std::string& clipName);
    void releaseVoice(int voice);
    uint32_t nextPlayId() { return ++m_playIds; }
    void send(const MixerCommand& command);
    void sendListener();
    void drainEvents();
    void reportUnderruns();

    ClipLibrary m_clips;
    std::unique_ptr<Mixer> m_mixer;
    std::unique_ptr<AudioMixer> m_audioMixer;
    std::array<VoiceOwner, Mixer::kMaxVoices> m_voices{};
    uint32_t m_playIds = 0;
    float m_listenerVolume = 1;
    bool m_listenerPaused = false;
    bool m_muted = false;
    bool m_reportedFull = false;
    ListenerPose m_pose;
    bool m_hasPose = false;
    ListenerPose m_offered;
    int m_offeredPriority = 0;
    bool m_hasOffer = false;
    uint64_t m_reportedUnderruns = 0;
    std::unique_ptr<AudioDevice> m_device;  // last, so it stops pulling before the mixer goes
};

}  // namespace rw

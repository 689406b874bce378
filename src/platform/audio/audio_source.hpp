#pragma once
#include <cstdint>
#include <string>

#include "platform/audio/mixer.hpp"
#include "platform/core/component.hpp"

namespace rw {

class AudioSystem;

/// Plays one clip, by name, through the engine's AudioSystem (silent when the engine has none). Scene fields:
/// "clip", "loop", "volume" (0..1), "pitch", "group" (a mixer group name; empty or unknown: master),
/// "ignoreListenerVolume", "ignoreListenerPause", "playOnAwake", and for a sound placed in the world "spatial",
/// "minDistance" and "maxDistance" (metres: full level up to the first, falling off with distance, silent from the
/// second), heard from the audio system's listener pose. Disabling the source or its object stops it; enabling it
/// again plays from the start when "playOnAwake" is set.
class AudioSource : public Component {
    RW_COMPONENT(AudioSource)
public:
    static void describe(TypeBuilder<AudioSource>& t);

    /// From the start; a paused source continues from where it was paused instead. On a source already playing
    /// the sound under way fades out as the new one starts.
    void play();
    /// Holds the position; play() or unPause() continues from it.
    void pause();
    void unPause();
    void stop();
    /// Playing (it may still be silent under a listener pause); false once a clip without loop has ended.
    bool isPlaying() const { return m_state == State::Playing; }
    bool isPaused() const { return m_state == State::Paused; }

    const std::string& clip() const { return m_clip; }
    /// A new clip stops the old one.
    void setClip(const std::string& name);
    float volume() const { return m_volume; }
    void setVolume(float volume);
    float pitch() const { return m_pitch; }
    /// Playback speed, 0.05..4 (an engine hum follows the vehicle's speed this way).
    void setPitch(float pitch);
    bool loop() const { return m_loop; }
    void setLoop(bool loop);
    const std::string& group() const { return m_group; }
    void setGroup(const std::string& group);
    bool ignoreListenerVolume() const { return m_ignoreListenerVolume; }
    void setIgnoreListenerVolume(bool ignore);
    bool ignoreListenerPause() const { return m_ignoreListenerPause; }
    void setIgnoreListenerPause(bool ignore);
    bool spatial() const { return m_spatial; }
    void setSpatial(bool on);
    /// Full level up to `minDistance`, silent from `maxDistance`.
    void setDistances(float minDistance, float maxDistance);
    float minDistance() const { return m_minDistance; }
    float maxDistance() const { return m_maxDistance; }
    bool playOnAwake() const { return m_playOnAwake; }
    void setPlayOnAwake(bool on) { m_playOnAwake = on; }

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    friend class AudioSystem;
    enum class State : uint8_t { Stopped, Playing, Paused };

    AudioSystem* audio() const;
    VoiceParams params(AudioSystem& audio);
    /// Attenuation and pan from where the object stands to the listener.
    void place(VoiceParams& p, const AudioSystem& audio) const;
    void pushParams();
    void sendToVoice(MixerCommand::Kind kind);
    void voiceFinished(uint32_t playId);

    std::string m_clip;
    bool m_loop = false;
    float m_volume = 1;
    float m_pitch = 1;
    std::string m_group;
    bool m_ignoreListenerVolume = false;
    bool m_ignoreListenerPause = false;
    bool m_playOnAwake = false;
    bool m_spatial = false;
    float m_minDistance = 5;
    float m_maxDistance = 80;

    State m_state = State::Stopped;
    int m_voice = -1;
    uint32_t m_playId = 0;
    std::string m_reportedGroup;  ///< the unknown group already logged, so a looped play logs once
};

/// Registers the audio module's component types for scene files.
void registerAudioComponents(TypeRegistry& types);

}  // namespace rw

#pragma once
#include <functional>
#include <memory>

#include "game/audio/sounds_location.hpp"
#include "platform/core/component.hpp"
#include "platform/core/object_ref.hpp"
#include "platform/core/weak.hpp"

namespace rw {
class AudioMixer;
class AudioSource;
class AudioSystem;
class Engine;
class KeyValueStore;
}  // namespace rw

/// The game's one audio component: plays music and effects by cue, switches the music track with the scene,
/// pauses sound around dialogs and keeps the music, sound and vibration settings. The first one created
/// survives every scene load; later copies destroy themselves. Callers check `instance` first and stay
/// silent without it.
///
/// The audio-source fields name scene objects that carry an rw::AudioSource. The settings panel's toggles
/// and sliders are held as plain values until the UI toolkit's widgets are bound to them.
class SoundsManager : public rw::Component {
    RW_COMPONENT(SoundsManager)
public:
    static void describe(rw::TypeBuilder<SoundsManager>& t);
    SoundsManager();
    ~SoundsManager() override;

    /// The surviving sound manager; empty until the first one is created.
    static rw::Weak<SoundsManager> instance;
    /// Run when the settings panel closes, so the menu controller can mark itself as on the main menu again
    /// (the menu code installs it; the sound manager knows nothing of menus).
    static std::function<void()> onSettingsPanelClosed;

    /// Volume-slider range in dB, the range of the mixer parameters they drive.
    static constexpr float kSliderMin = -80.f;
    static constexpr float kSliderMax = 0.f;

    rw::ObjectRef Settings;
    /// Current slider values; the panel's binding sets them before calling SetSoundsLevel / SetMusicLevel.
    float SoundsSlider = 0;
    float MusicSlider = 0;
    /// The engine's mixer with the exposed parameters "BG_Sound" and "Music"; found at creation.
    rw::AudioMixer* Audio_Mixer = nullptr;
    rw::ObjectRef MainMenuMusic;
    rw::ObjectRef GamePlayMusic;
    rw::ObjectRef MusicSource;
    rw::ObjectRef ButtonSound;
    rw::ObjectRef PlayButtonSound;
    rw::ObjectRef N_P_ButtonSound;
    rw::ObjectRef LevelComplete_DS;
    rw::ObjectRef LevelFail_DS;
    rw::ObjectRef PickupSound;
    rw::ObjectRef LevelBtnSound;
    rw::ObjectRef drillSound;
    /// Toggle states shown on the panel; the toggles' binding sets them before calling the controllers.
    bool MusicToggle = false;
    bool SoundToggle = false;
    bool VibrationToggle = false;

    void awake() override;
    void start() override;
    /// After each scene load, before the new scene's components start.
    void sceneLoaded();

    void Play_Sound(SoundsLocation cue);
    void OnMusicSource(bool IsPlay);
    void PlayVibration();

    void SettingsPanel();
    void SettingsPanelOk();
    void MusicController();
    void SoundController();
    void VibrationController();
    void SetSoundsLevel(float SoundsLevel);
    void SetMusicLevel(float MusicLevel);

    void MusicBehaviour();
    void SoundBehaviour();
    void VibrationBehaviour();

private:
    rw::AudioSource* source(rw::ObjectRef ref) const;
    rw::AudioSystem* audio() const;
    rw::KeyValueStore& store();
    /// Starts an effect from its beginning.
    void startSound(rw::ObjectRef ref);
    /// Starts the music unless it is already playing, so a repeated music cue never jumps back to the top.
    void startMusic();
    void pauseMusic();
    void setButtonIgnoresPause(bool ignore);
    void chooseTrackForScene(bool stopOther);
    void playSoundByValue(int cue) { Play_Sound(SoundsLocation(cue)); }

    std::unique_ptr<rw::KeyValueStore> m_ownStore;  ///< only when the engine provides none
};

/// Makes SoundsManager and SoundAnchor known to scene files, adds the hook that tells the manager of scene loads,
/// and gives the engine's audio system (add it first) the game's mixer groups and sound recipes.
void registerSoundsManager(rw::Engine& engine);

/*
 * Runs the game's music, one-shot cues and settings switches on top of audio sources placed in the
 * scene. One manager claims the static instance; a scene hook tells it of each load so that it
 * picks the track by scene name, and start() applies the stored switches. After that, callers send
 * cues to Play_Sound, and the controllers write changed switches back to the preference store. The
 * Music switch pauses or plays the current track, while the Sound switch works on the listener
 * volume, which the music is set to ignore.
 */
#include "game/audio/sounds_manager.hpp"

#include <cmath>

#include "game/audio/game_sounds.hpp"
#include "game/audio/sound_anchor.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/audio/audio_system.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/device/device.hpp"
#include "platform/store/key_value_store.hpp"

rw::Weak<SoundsManager> SoundsManager::instance;
// May be empty; SettingsPanelOk tests it before calling.
std::function<void()> SoundsManager::onSettingsPanelClosed;

namespace {

/// Tells the surviving sound manager of each scene load, after the new scene woke and before it starts.
class SoundsManagerSceneHook : public rw::EngineSystem {
public:
    // Does nothing until a manager has claimed the instance.
    void sceneLoaded() override {
        if (SoundsManager* manager = SoundsManager::instance.get()) manager->sceneLoaded();
    }
};

}  // namespace

SoundsManager::SoundsManager() = default;
SoundsManager::~SoundsManager() = default;

void SoundsManager::describe(rw::TypeBuilder<SoundsManager>& t) {
    t.field("Settings", &SoundsManager::Settings)
        .field("SoundsSlider", &SoundsManager::SoundsSlider)
        .field("MusicSlider", &SoundsManager::MusicSlider)
        .field("MainMenuMusic", &SoundsManager::MainMenuMusic)
        .field("GamePlayMusic", &SoundsManager::GamePlayMusic)
        .field("MusicSource", &SoundsManager::MusicSource)
        .field("ButtonSound", &SoundsManager::ButtonSound)
        .field("PlayButtonSound", &SoundsManager::PlayButtonSound)
        .field("N_P_ButtonSound", &SoundsManager::N_P_ButtonSound)
        .field("LevelComplete_DS", &SoundsManager::LevelComplete_DS)
        .field("LevelFail_DS", &SoundsManager::LevelFail_DS)
        .field("PickupSound", &SoundsManager::PickupSound)
        .field("LevelBtnSound", &SoundsManager::LevelBtnSound)
        .field("drillSound", &SoundsManager::drillSound)
        .field("MusicToggle", &SoundsManager::MusicToggle)
        .field("SoundToggle", &SoundsManager::SoundToggle)
        .field("VibrationToggle", &SoundsManager::VibrationToggle)
        .method("Play_Sound", &SoundsManager::playSoundByValue)
        .method("PlayVibration", &SoundsManager::PlayVibration)
        .method("SettingsPanel", &SoundsManager::SettingsPanel)
        .method("SettingsPanelOk", &SoundsManager::SettingsPanelOk)
        .method("MusicController", &SoundsManager::MusicController)
        .method("SoundController", &SoundsManager::SoundController)
        .method("VibrationController", &SoundsManager::VibrationController);
    // MusicSource is left out because chooseTrackForScene fills it in at run time.
    for (const char* ref : {"Settings", "MainMenuMusic", "GamePlayMusic", "ButtonSound", "PlayButtonSound",
                            "N_P_ButtonSound", "LevelComplete_DS", "LevelFail_DS", "PickupSound", "LevelBtnSound",
                            "drillSound"})
        t.needsRef(ref);
    // Catches a reference that resolves to an object without an AudioSource, which source() would
    // turn into null and the cue into silence. Settings is not listed, being a panel and no sound.
    t.check([](const SoundsManager& m, rw::ContractReport& report) {
        const rw::ObjectRef sources[] = {m.MainMenuMusic, m.GamePlayMusic, m.ButtonSound, m.PlayButtonSound,
                                         m.N_P_ButtonSound, m.LevelComplete_DS, m.LevelFail_DS, m.PickupSound,
                                         m.LevelBtnSound, m.drillSound};
        for (rw::ObjectRef ref : sources) {
            const rw::GameObject* o = m.world().get(ref);
            if (o && !o->getComponent<rw::AudioSource>())
                report.breach("SoundsManager: '" + o->name() + "' has no AudioSource");
        }
    });
}

// Resolved afresh on each call and never cached, so an object that has gone gives null. The result
// is also null when the object has no AudioSource, so callers must test it.
rw::AudioSource* SoundsManager::source(rw::ObjectRef ref) const {
    rw::GameObject* o = world().get(ref);
    return o ? o->getComponent<rw::AudioSource>() : nullptr;
}

rw::AudioSystem* SoundsManager::audio() const { return engine().system<rw::AudioSystem>(); }

// Falls back to a private store, made on the first call that finds no engine service and kept in
// m_ownStore, so later calls see the values written earlier and the error is logged once.
rw::KeyValueStore& SoundsManager::store() {
    if (rw::KeyValueStore* s = engine().service<rw::KeyValueStore>()) return *s;
    if (!m_ownStore) {
        rw::log::error("SoundsManager: the engine provides no preference store; settings last until exit");
        m_ownStore = std::make_unique<rw::KeyValueStore>();
    }
    return *m_ownStore;
}

void SoundsManager::awake() {
    if (!rw::claimSingleInstance(instance, this)) return;  // the earlier manager keeps playing
    if (rw::AudioSystem* a = audio()) Audio_Mixer = &a->mixer();
}

// Selects the track but does not play it. A scene named neither "MainMenu" nor "Gameplay" leaves
// MusicSource as it was. With stopOther, the track of the scene just left is stopped.
void SoundsManager::chooseTrackForScene(bool stopOther) {
    const std::string& scene = engine().scenes().activeName();
    if (scene == "MainMenu") {
        MusicSource = MainMenuMusic;
        if (stopOther)
            if (rw::AudioSource* other = source(GamePlayMusic)) other->stop();
    } else if (scene == "Gameplay") {
        MusicSource = GamePlayMusic;
        if (stopOther)
            if (rw::AudioSource* other = source(MainMenuMusic)) other->stop();
    }
    // Pause and the end of a level leave this flag set; a new scene starts with it cleared.
    setButtonIgnoresPause(false);
    // SoundController mutes by setting the listener volume to 0; without this the music would fall
    // silent along with the effects.
    if (rw::AudioSource* music = source(MusicSource)) music->setIgnoreListenerVolume(true);
}

void SoundsManager::start() {
    rw::log::debug("Start Function   {}", engine().scenes().activeName());
    // Must come before MusicBehaviour, which plays or pauses whatever MusicSource refers to.
    chooseTrackForScene(false);
    rw::KeyValueStore& prefs = store();
    // FirstTime stays 0 until the defaults are written. The marker is needed because a Music value
    // of 0 alone could mean either switched off or never set.
    if (prefs.getInt("FirstTime") == 0) {
        prefs.setInt("Music", 1);
        prefs.setInt("Sound", 1);
        prefs.setInt("Vibration", 1);
        prefs.setInt("FirstTime", 1);
    }
    MusicBehaviour();
    SoundBehaviour();
    VibrationBehaviour();
}

void SoundsManager::sceneLoaded() {
    // The new track waits for the scene controller's music cue; a scene of another name keeps the current one.
    chooseTrackForScene(true);
}

void SoundsManager::startSound(rw::ObjectRef ref) {
    if (rw::AudioSource* s = source(ref)) s->play();
}

// The isPlaying test lets start() and a later music cue both ask for the track without restarting
// it.
void SoundsManager::startMusic() {
    rw::AudioSource* music = source(MusicSource);
    if (music && !music->isPlaying()) music->play();
}

void SoundsManager::pauseMusic() {
    if (rw::AudioSource* music = source(MusicSource)) music->pause();
}

void SoundsManager::setButtonIgnoresPause(bool ignore) {
    if (rw::AudioSource* button = source(ButtonSound)) button->setIgnoreListenerPause(ignore);
}

// Playing needs both the request and the Music switch; pausing needs either one. With Music 0 and
// IsPlay true, the first two branches are skipped and the last line still pauses.
void SoundsManager::OnMusicSource(bool IsPlay) {
    const int music = store().getInt("Music");
    if (music == 1 && IsPlay)
        startMusic();
    else if (!IsPlay)
        pauseMusic();
    if (music == 0) pauseMusic();
}

void SoundsManager::PlayVibration() {
    if (store().getInt("Vibration") != 1) return;
    if (rw::Device* device = engine().service<rw::Device>()) device->vibrate();
}

void SoundsManager::Play_Sound(SoundsLocation cue) {
    rw::AudioSystem* a = audio();
    switch (cue) {
    // Both cues do the same: the track was already chosen by the scene's name, so the cue only
    // asks for it to play.
    case SoundsLocation::MainMenu:
    case SoundsLocation::GamePlayMusic:
        OnMusicSource(true);
        return;
    case SoundsLocation::Pause:
        OnMusicSource(false);
        // Lets the button sound be heard while the listener is paused.
        setButtonIgnoresPause(true);
        if (a) a->setListenerPaused(true);
        return;
    case SoundsLocation::LevelFail:
        startSound(LevelFail_DS);
        [[fallthrough]];
    case SoundsLocation::LevelComplete:
        startSound(LevelComplete_DS);
        // Stays set until Resume, SettingsPanelOk or the next scene load clears it.
        setButtonIgnoresPause(true);
        OnMusicSource(false);
        PlayVibration();
        return;
    case SoundsLocation::pickup:
        startSound(PickupSound);
        return;
    case SoundsLocation::ButtonSound:
        startSound(ButtonSound);
        return;
    case SoundsLocation::PlayBtnSoun:
        startSound(PlayButtonSound);
        return;
    case SoundsLocation::N_P_BtnSoun:
        startSound(N_P_ButtonSound);
        return;
    case SoundsLocation::Resume:
        setButtonIgnoresPause(false);
        // Goes through OnMusicSource so that resuming does not start music the player has switched
        // off.
        OnMusicSource(true);
        if (a) a->setListenerPaused(false);
        return;
    case SoundsLocation::LevelBtn:
        startSound(LevelBtnSound);
        return;
    case SoundsLocation::drill:
        startSound(drillSound);
        return;
    }
}

void SoundsManager::SettingsPanel() {
    if (rw::GameObject* panel = world().get(Settings)) panel->setActive(true);
    setButtonIgnoresPause(true);
    if (rw::AudioSystem* a = audio()) a->setListenerPaused(true);
}

void SoundsManager::SettingsPanelOk() {
    setButtonIgnoresPause(false);
    if (rw::GameObject* panel = world().get(Settings)) panel->setActive(false);
    // Runs with the panel already hidden but the listener still paused.
    if (onSettingsPanelClosed) onSettingsPanelClosed();
    if (rw::AudioSystem* a = audio()) a->setListenerPaused(false);
    // Comes last because the button no longer ignores the pause; it needs the listener running
    // again.
    startSound(ButtonSound);
}

// Reads MusicToggle, so the caller sets the field first and then calls this. The choice is stored
// as well as applied, and MusicBehaviour reads it back at the next start.
void SoundsManager::MusicController() {
    if (MusicToggle) {
        store().setInt("Music", 1);
        startMusic();
    } else {
        store().setInt("Music", 0);
        pauseMusic();
    }
}

void SoundsManager::SoundController() {
    rw::AudioSystem* a = audio();
    // Acts on the listener and not on single sources, so one call covers every source that does
    // not ignore its volume.
    if (a) a->setListenerVolume(SoundToggle ? 1.f : 0.f);
    store().setInt("Sound", SoundToggle ? 1 : 0);
}

void SoundsManager::VibrationController() {
    if (VibrationToggle) {
        // Calls the device directly: PlayVibration checks the stored switch, which may still be 0
        // at this point.
        if (rw::Device* device = engine().service<rw::Device>()) device->vibrate();  // feedback
        store().setInt("Vibration", 1);
    } else {
        store().setInt("Vibration", 0);
    }
}

namespace {

/// A slider value as the mixer may take it: inside the sliders' range; nothing for a value that is no number.
bool sliderLevel(float value, float& out) {
    // Must precede the clamp: fmax and fmin return the other argument when one is NaN, so NaN
    // would come out as kSliderMin. Infinities are refused too, and out is left untouched.
    if (!std::isfinite(value)) return false;
    out = std::fmin(SoundsManager::kSliderMax, std::fmax(SoundsManager::kSliderMin, value));
    return true;
}

// Takes two values: level goes to the mixer and sliderValue to the preference store, each clamped
// separately. A refused level stops both; a refused sliderValue only skips the saving.
void setLevel(rw::AudioMixer* mixer, rw::KeyValueStore& prefs, const char* parameter, float level, const char* key,
              float sliderValue) {
    float applied = 0;
    if (!sliderLevel(level, applied)) {
        rw::log::error("SoundsManager: volume '{}' refused {}", parameter, level);
        return;
    }
    // A null mixer is passed over and the preference is still saved.
    if (mixer) mixer->setFloat(parameter, applied);
    float stored = 0;
    if (sliderLevel(sliderValue, stored)) prefs.setFloat(key, stored);
}

}  // namespace

// "BG_Sound" is the parameter of the effects group made by addMixerGroups. The stored value comes
// from the SoundsSlider field, not from the argument.
void SoundsManager::SetSoundsLevel(float SoundsLevel) {
    setLevel(Audio_Mixer, store(), "BG_Sound", SoundsLevel, "G_Sound", SoundsSlider);
}

void SoundsManager::SetMusicLevel(float MusicLevel) {
    setLevel(Audio_Mixer, store(), "Music", MusicLevel, "G_Music", MusicSlider);
}

// The reverse of MusicController: the stored value sets the track and the toggle. A value other
// than 0 or 1 changes neither.
void SoundsManager::MusicBehaviour() {
    const int music = store().getInt("Music");
    if (music == 1) {
        startMusic();
        MusicToggle = true;
    } else if (music == 0) {
        pauseMusic();
        MusicToggle = false;
    }
}

// Brings the listener volume and SoundToggle in line with the store, without writing to it.
void SoundsManager::SoundBehaviour() {
    const int sound = store().getInt("Sound");
    rw::AudioSystem* a = audio();
    if (sound == 1) {
        if (a) a->setListenerVolume(1);
        SoundToggle = true;
    } else if (sound == 0) {
        if (a) a->setListenerVolume(0);
        SoundToggle = false;
    }
}

// Sets only the toggle; PlayVibration reads the store itself.
void SoundsManager::VibrationBehaviour() {
    const int vibration = store().getInt("Vibration");
    if (vibration == 1)
        VibrationToggle = true;
    else if (vibration == 0)
        VibrationToggle = false;
}

void registerSoundsManager(rw::Engine& engine) {
    engine.types().add<SoundsManager>();
    engine.types().add<SoundAnchor>();
    // Guarded so that registering again on the same engine does not add a second hook, which would
    // run sceneLoaded twice per load.
    if (!engine.system<SoundsManagerSceneHook>()) engine.addSystem(std::make_unique<SoundsManagerSceneHook>());
    // The audio system must already be in the engine when this runs; otherwise the mixer groups
    // and clip recipes are not added here.
    if (rw::AudioSystem* audio = engine.system<rw::AudioSystem>()) {
        game_sounds::addMixerGroups(audio->mixer());
        game_sounds::addRecipes(audio->clips());
    }
}

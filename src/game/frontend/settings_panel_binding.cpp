/*
 * Connects the toggles and sliders of a settings panel to the SoundsManager instance. When the
 * panel is enabled, the manager's flags are copied into the toggles; when a control changes, its
 * handler writes the value into the manager's field and then calls the matching manager method.
 * The manager is looked up anew each time, and without one the change handlers do nothing. The OK
 * button goes to the M_Controller instance if there is one, otherwise to the manager.
 */
#include "game/frontend/settings_panel_binding.hpp"

#include "game/audio/sounds_manager.hpp"
#include "game/frontend/m_controller.hpp"
#include "platform/core/world.hpp"
#include "platform/ui/ui_slider.hpp"
#include "platform/ui/ui_toggle.hpp"

void SettingsPanelBinding::describe(rw::TypeBuilder<SettingsPanelBinding>& t) {
    t.field("MusicToggle", &SettingsPanelBinding::MusicToggle)
        .field("SoundToggle", &SettingsPanelBinding::SoundToggle)
        .field("VibrationToggle", &SettingsPanelBinding::VibrationToggle)
        .field("SoundsSlider", &SettingsPanelBinding::SoundsSlider)
        .field("MusicSlider", &SettingsPanelBinding::MusicSlider)
        .method("MusicToggleChanged", &SettingsPanelBinding::MusicToggleChanged)
        .method("SoundToggleChanged", &SettingsPanelBinding::SoundToggleChanged)
        .method("VibrationToggleChanged", &SettingsPanelBinding::VibrationToggleChanged)
        .method("SoundsSliderChanged", &SettingsPanelBinding::SoundsSliderChanged)
        .method("MusicSliderChanged", &SettingsPanelBinding::MusicSliderChanged)
        .method("OkBtn", &SettingsPanelBinding::OkBtn);
    for (const char* field : {"MusicToggle", "SoundToggle", "VibrationToggle", "SoundsSlider", "MusicSlider"})
        t.needsRef(field);
    // Unset references are passed over here because needsRef above covers them; what is reported
    // is an object that lacks the expected component.
    t.check([](const SettingsPanelBinding& b, rw::ContractReport& report) {
        const rw::World& w = b.world();
        for (auto [field, ref] : {std::pair{"MusicToggle", b.MusicToggle}, std::pair{"SoundToggle", b.SoundToggle},
                                  std::pair{"VibrationToggle", b.VibrationToggle}})
            if (const rw::GameObject* o = w.get(ref); o && !o->getComponent<rw::UiToggle>())
                report.breach(std::string(field) + " '" + o->name() + "' has no UiToggle");
        for (auto [field, ref] : {std::pair{"SoundsSlider", b.SoundsSlider}, std::pair{"MusicSlider", b.MusicSlider}})
            if (const rw::GameObject* o = w.get(ref); o && !o->getComponent<rw::UiSlider>())
                report.breach(std::string(field) + " '" + o->name() + "' has no UiSlider");
    });
}

void SettingsPanelBinding::showToggle(rw::ObjectRef toggle, bool on) {
    rw::GameObject* o = world().get(toggle);
    // Shown without notifying: showing the stored setting must not store it again.
    if (auto* t = o ? o->getComponent<rw::UiToggle>() : nullptr) t->setIsOn(on, false);
}

// Runs each time the panel is enabled, so settings changed elsewhere in the meantime show up.
// Without a manager the toggles keep the state they had; the sliders are not touched here.
void SettingsPanelBinding::onEnable() {
    const SoundsManager* sounds = SoundsManager::instance.get();
    if (!sounds) return;
    showToggle(MusicToggle, sounds->MusicToggle);
    showToggle(SoundToggle, sounds->SoundToggle);
    showToggle(VibrationToggle, sounds->VibrationToggle);
}

// The state arrives as an int, and any nonzero value means on. MusicController gets no argument,
// so the field has to hold the new state before the call; the sound and vibration handlers keep
// the same order.
void SettingsPanelBinding::MusicToggleChanged(int on) {
    if (SoundsManager* sounds = SoundsManager::instance.get()) {
        sounds->MusicToggle = on != 0;
        sounds->MusicController();
    }
}

void SettingsPanelBinding::SoundToggleChanged(int on) {
    if (SoundsManager* sounds = SoundsManager::instance.get()) {
        sounds->SoundToggle = on != 0;
        sounds->SoundController();
    }
}

void SettingsPanelBinding::VibrationToggleChanged(int on) {
    if (SoundsManager* sounds = SoundsManager::instance.get()) {
        sounds->VibrationToggle = on != 0;
        sounds->VibrationController();
    }
}

// Unlike the toggle handlers, this one both stores the value and passes it on; it is not clamped
// here.
void SettingsPanelBinding::SoundsSliderChanged(float value) {
    if (SoundsManager* sounds = SoundsManager::instance.get()) {
        sounds->SoundsSlider = value;
        sounds->SetSoundsLevel(value);
    }
}

void SettingsPanelBinding::MusicSliderChanged(float value) {
    if (SoundsManager* sounds = SoundsManager::instance.get()) {
        sounds->MusicSlider = value;
        sounds->SetMusicLevel(value);
    }
}

// M_Controller takes precedence and the manager is asked only when that instance is absent, so one
// press never triggers both; with neither, it does nothing.
void SettingsPanelBinding::OkBtn() {
    if (M_Controller* menu = M_Controller::instance.get())
        menu->settings_Ok();
    else if (SoundsManager* sounds = SoundsManager::instance.get())
        sounds->SettingsPanelOk();
}

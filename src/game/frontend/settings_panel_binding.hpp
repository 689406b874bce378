#pragma once
// Connects the sound manager's settings panel to the widgets on it: the music, sound and vibration toggles
// and the two volume sliders report to the surviving sound manager, and the toggles show its settings each
// time the panel opens. It sits on the panel, which belongs to the sound manager's object and so survives
// scene loads with it; its OK button closes the panel through the menu of the current scene.
#include "platform/core/component.hpp"

class SettingsPanelBinding : public rw::Component {
    RW_COMPONENT(SettingsPanelBinding)

public:
    static void describe(rw::TypeBuilder<SettingsPanelBinding>& t);

    rw::ObjectRef MusicToggle;  ///< objects with a UiToggle
    rw::ObjectRef SoundToggle;
    rw::ObjectRef VibrationToggle;
    rw::ObjectRef SoundsSlider;  ///< objects with a UiSlider
    rw::ObjectRef MusicSlider;

    void onEnable() override;

    void MusicToggleChanged(int on);
    void SoundToggleChanged(int on);
    void VibrationToggleChanged(int on);
    void SoundsSliderChanged(float value);
    void MusicSliderChanged(float value);
    /// The panel's OK: the menu's settings_Ok when a menu controller is live, else the sound manager's own.
    void OkBtn();

private:
    void showToggle(rw::ObjectRef toggle, bool on);
};

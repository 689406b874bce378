#pragma once
// Beside a load-count zone: its banner's slide-in ends by asking the zone's own object for "EnableTimeScale",
// and this answers it as the gameplay controller does, pausing play under the banner. The banner's resume
// button carries on. A level already ending in its dialog is left to the dialog: the button would otherwise
// start time under it.
#include "platform/core/component.hpp"

class BannerPause : public rw::Component {
    RW_COMPONENT(BannerPause)
public:
    static void describe(rw::TypeBuilder<BannerPause>& t);

    rw::ObjectRef resumeButton;  ///< shown while play waits under the banner

    /// The slide-in's completion: play stops and the resume button shows.
    void EnableTimeScale();
    /// The resume button: play goes on and the button goes.
    void Resume();
};

#pragma once
// A button that breathes: while enabled its object's scale pulses around the scale it had when enabled, and
// goes back to it when disabled. Level selection runs it on Next once a level is picked.
#include "platform/core/component.hpp"

class ScaleBtnEffect : public rw::Component {
    RW_COMPONENT(ScaleBtnEffect)

public:
    static void describe(rw::TypeBuilder<ScaleBtnEffect>& t);

    float amplitude = 0.08f;  ///< share of the scale added at the top of a pulse
    float pulsesPerSecond = 1.2f;

    void onEnable() override;
    void onDisable() override;
    void update() override;

private:
    rw::Vec3 m_base{1};
    double m_phase = 0;
};

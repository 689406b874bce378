#pragma once
#include "platform/core/component.hpp"

/// Shows the speed of the vehicle the player drives now in its object's label, in whole km/h ("0 km/h" with
/// no vehicle). The text is written only when the figure changes, so the label's glyphs are not rebuilt
/// every frame.
class SpeedReadout : public rw::Component {
    RW_COMPONENT(SpeedReadout)

public:
    static void describe(rw::TypeBuilder<SpeedReadout>& t);
    void lateUpdate() override;

private:
    int m_shown = -1;
};

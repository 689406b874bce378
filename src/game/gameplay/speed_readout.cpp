/*
 * Once per frame, in lateUpdate, the followed vehicle's speed becomes a rounded whole number and
 * reaches the label if it differs from the number last written.
 */
#include "game/gameplay/speed_readout.hpp"

#include <cmath>
#include <string>

#include "game/gameplay/camera_rig.hpp"
#include "platform/core/engine.hpp"
#include "platform/sprites/sprite_label.hpp"
#include "platform/vehicle/vehicle_controller.hpp"

void SpeedReadout::describe(rw::TypeBuilder<SpeedReadout>& t) {
    t.check([](const SpeedReadout& r, rw::ContractReport& report) {
        if (!r.gameObject().getComponent<rw::SpriteLabel>()) report.breach("needs a SpriteLabel beside it");
    });
}

void SpeedReadout::lateUpdate() {
    auto* label = gameObject().getComponent<rw::SpriteLabel>();
    if (!label) return;
    const rw::GameObject* vehicle = CameraRig::followed(world());
    const auto* controller = vehicle ? vehicle->getComponent<rw::VehicleController>() : nullptr;
    // The sign is dropped, so reversing at -12.4 km/h reads "12 km/h".
    const float kmh = controller ? std::abs(controller->speedKmh()) : 0.f;
    // NaN and infinity have no integer value, so they are shown as 0.
    const int shown = std::isfinite(kmh) ? int(std::lround(kmh)) : 0;
    // m_shown starts at -1, which no magnitude can equal, so even a first 0 is written.
    if (shown == m_shown) return;
    m_shown = shown;
    label->text = std::to_string(shown) + " km/h";
}

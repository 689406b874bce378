#include "game/missions/track_scroll_hooks.hpp"

#include "game/missions/repeattex.hpp"
#include "game/state/game_manager.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/log.hpp"
#include "platform/vehicle/vehicle_controller.hpp"

void TrackScrollHooks::describe(rw::TypeBuilder<TrackScrollHooks>& t) {
    t.check([](const TrackScrollHooks& h, rw::ContractReport& report) {
        if (!h.gameObject().getComponent<rw::VehicleController>())
            report.breach("belongs beside a VehicleController on the vehicle it follows");
    });
}

float TrackScrollHooks::speedFor(const rw::VehicleController& vehicle) {
    // In the controller's order: the engine step, the gearbox step, the braking step; the last one that speaks wins.
    float speed = -1;
    const float kmh = vehicle.speedKmh();
    if (kmh > 5) speed = kMovingSpeed;
    if (vehicle.shifting() && kmh > vehicle.gearTopSpeed(1)) speed = kMovingSpeed;
    const rw::DriveCommand& c = vehicle.command();
    if (vehicle.automaticGearbox && c.handbrake <= 0.1f && c.brake > 0.1f)
        speed = vehicle.gear() == -1 ? kReverseBrakingSpeed : 0.f;
    return speed;
}

void TrackScrollHooks::fixedUpdate() {
    const int level = GameManager::Instance().i_CurrentLevel;
    if (level >= 3 && level <= 8) return;
    const auto* vehicle = gameObject().getComponent<rw::VehicleController>();
    // Part of the controller's own steps: a disabled controller (held at a drilling point) takes none.
    if (!vehicle || !vehicle->isActiveAndEnabled()) return;
    const float speed = speedFor(*vehicle);
    if (speed < 0) return;
    if (repeattex::setTrackSpeed(world(), speed) < 2 && !m_reported) {
        rw::log::error("TrackScrollHooks on '{}': the track surfaces '{}' and '{}' with repeattex are not both there",
                       gameObject().name(), repeattex::kSurfaces[0], repeattex::kSurfaces[1]);
        m_reported = true;
    }
}

#pragma once
#include "platform/core/component.hpp"
#include "platform/core/math.hpp"

namespace rw {

class AudioSource;
class VehicleController;

/// An engine's voice: drives the looping AudioSource on its own object (the clip is the scene's choice) from
/// the vehicle's revs and throttle. The pitch rises with the revs, so it falls back at every upshift; the level
/// rises with the throttle. It plays while the VehicleController on the object has its engine running and stops,
/// fading, when the engine stops or this is disabled. On an object without a VehicleController (a vehicle moved
/// along a path) the revs follow the object's own speed over `topSpeedKmh`, and it sounds while it moves.
class EngineSound : public Component {
    RW_COMPONENT(EngineSound)
public:
    static void describe(TypeBuilder<EngineSound>& t);

    float volume = 0.5f;        ///< level at full throttle and revs; idle is `idleLoudness` of it
    float idleLoudness = 0.45f;
    float idlePitch = 0.8f;     ///< playback speed of the clip at idle
    float topPitch = 2.0f;      ///< at the top of a gear
    float topSpeedKmh = 40;     ///< without a VehicleController: the speed heard as full revs
    float response = 8;         ///< how fast the heard revs follow, per second

    /// The revs heard now, 0 idle to 1 the top of the gear, eased from the vehicle's.
    float heardRevs() const { return m_revs; }

    void update() override;
    void onDisable() override;

private:
    AudioSource* source();
    /// The revs and throttle to follow, 0..1 each; false when the engine is off or the object stands.
    bool target(float seconds, float& revs, float& throttle);

    float m_revs = 0;
    float m_throttle = 0;
    Vec3 m_lastPosition{0};
    bool m_havePosition = false;
};

}  // namespace rw

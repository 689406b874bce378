#pragma once
#include "platform/core/component.hpp"
#include "platform/core/math.hpp"

namespace rw {

class AudioSource;

/// Sounds a moving part: plays the looping AudioSource on its own object while the object turns or slides in
/// its parent (an arm being raised, a boom swinging, a chute tipping), and stops it, fading, once the part has
/// stood still for `settleSeconds` (real seconds while the game's time stands still). The clip is the scene's
/// choice.
class MotionSound : public Component {
    RW_COMPONENT(MotionSound)
public:
    static void describe(TypeBuilder<MotionSound>& t);

    float minDegreesPerSecond = 1.5f;  ///< slower turns are not heard
    float minMetresPerSecond = 0.02f;
    float settleSeconds = 0.1f;

    bool moving() const { return m_moving; }

    void onEnable() override;
    void update() override;
    void onDisable() override;

private:
    AudioSource* source();

    Vec3 m_lastPosition{0};
    Quat m_lastRotation{1, 0, 0, 0};
    float m_stillFor = 0;
    bool m_moving = false;
};

}  // namespace rw

#pragma once
#include <vector>

namespace rw {

/// Forward gears, neutral and reverse, each forward gear with its top speed. The automatic box picks the
/// forward gear from the speed, and goes into reverse when the brake is held at a standstill (and back into
/// first when the throttle is); a manual one moves only on shiftUp() and shiftDown(). A shift takes a moment,
/// during which the engine does not pull.
class Gearbox {
public:
    static constexpr int kReverse = -1;
    static constexpr int kNeutral = 0;

    /// Top speeds in km/h, first gear first; an empty list means one gear of 100 km/h.
    void configure(std::vector<float> topSpeedsKmh, float reverseTopSpeedKmh, float shiftSeconds, bool automatic);

    int gear() const { return m_gear; }
    int gearCount() const { return int(m_top.size()); }
    bool automatic() const { return m_automatic; }
    bool shifting() const { return m_shiftLeft > 0; }
    /// km/h; 0 for neutral or a gear that does not exist.
    float topSpeed(int gear) const;

    /// One gear up: reverse, neutral, first, second, ...
    void shiftUp();
    void shiftDown();
    /// Advances a shift under way and lets the automatic box choose. `forwardKmh` is signed (negative
    /// rolling backwards); the pedals are 0 to 1 as the driver presses them.
    void update(float seconds, float forwardKmh, float throttle, float brake);
    /// The engine's pull at this speed in the current gear, as a share of first gear's: lower in higher
    /// gears, fading out at the gear's top speed, negative in reverse, nothing in neutral or mid-shift.
    float pull(float forwardKmh) const;

private:
    void shiftTo(int gear);

    std::vector<float> m_top{25, 45, 65, 85};
    float m_reverseTop = 15;
    float m_shiftSeconds = 0.25f;
    bool m_automatic = true;
    int m_gear = 1;
    float m_shiftLeft = 0;
};

}  // namespace rw

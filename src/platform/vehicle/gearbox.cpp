#include "platform/vehicle/gearbox.hpp"

#include <algorithm>
#include <cmath>

namespace rw {

namespace {
// Below this the vehicle counts as standing: the automatic box may change direction.
constexpr float kStandstillKmh = 2;
// The automatic box goes up near a gear's top and back down well below the gear under it, so it never
// hunts between two gears.
constexpr float kUpAt = 0.92f;
constexpr float kDownBelow = 0.7f;
// The pull is full up to this share of a gear's top speed and fades to nothing at the top.
constexpr float kFadeFrom = 0.85f;
constexpr float kPedalDown = 0.1f;
}  // namespace

void Gearbox::configure(std::vector<float> topSpeedsKmh, float reverseTopSpeedKmh, float shiftSeconds,
                        bool automatic) {
    m_top.clear();
    for (float t : topSpeedsKmh)
        if (t > 0 && std::isfinite(t)) m_top.push_back(t);
    if (m_top.empty()) m_top.push_back(100);
    std::sort(m_top.begin(), m_top.end());
    m_reverseTop = reverseTopSpeedKmh > 0 ? reverseTopSpeedKmh : 10;
    m_shiftSeconds = std::max(0.f, shiftSeconds);
    m_automatic = automatic;
    m_gear = 1;
    m_shiftLeft = 0;
}

float Gearbox::topSpeed(int gear) const {
    if (gear == kReverse) return m_reverseTop;
    if (gear < 1 || gear > gearCount()) return 0;
    return m_top[size_t(gear - 1)];
}

void Gearbox::shiftTo(int gear) {
    gear = std::clamp(gear, kReverse, gearCount());
    if (gear == m_gear) return;
    m_gear = gear;
    m_shiftLeft = m_shiftSeconds;
}

void Gearbox::shiftUp() { shiftTo(m_gear + 1); }
void Gearbox::shiftDown() { shiftTo(m_gear - 1); }

void Gearbox::update(float seconds, float forwardKmh, float throttle, float brake) {
    m_shiftLeft = std::max(0.f, m_shiftLeft - seconds);
    if (!m_automatic) return;
    const bool standing = std::fabs(forwardKmh) < kStandstillKmh;
    if (m_gear == kReverse) {
        if (standing && throttle > kPedalDown) shiftTo(1);
        return;
    }
    if (m_gear == kNeutral) {
        shiftTo(1);
        return;
    }
    if (standing && brake > kPedalDown && throttle <= kPedalDown) {
        shiftTo(kReverse);
        return;
    }
    if (shifting()) return;
    if (m_gear < gearCount() && forwardKmh > kUpAt * topSpeed(m_gear))
        shiftTo(m_gear + 1);
    else if (m_gear > 1 && forwardKmh < kDownBelow * topSpeed(m_gear - 1))
        shiftTo(m_gear - 1);
}

float Gearbox::pull(float forwardKmh) const {
    if (m_gear == kNeutral || shifting()) return 0;
    const float top = topSpeed(m_gear);
    const float direction = m_gear == kReverse ? -1.f : 1.f;
    // A higher gear trades pull for speed, less than in proportion so the top gears still accelerate.
    const float ratio = m_gear == kReverse ? 1.f : std::sqrt(topSpeed(1) / top);
    const float share = forwardKmh * direction / top;
    const float fade = std::clamp((1 - share) / (1 - kFadeFrom), 0.f, 1.f);
    return direction * ratio * fade;
}

}  // namespace rw

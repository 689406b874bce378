/*
 * Each frame, picks the revs and throttle to follow, eases the heard values towards them and sets
 * the audio source's pitch and volume from the result. The figures come from the vehicle
 * controller when there is one, otherwise from the distance moved since the last frame.
 */
#include "platform/vehicle/engine_sound.hpp"

#include <algorithm>
#include <cmath>

#include "platform/audio/audio_source.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/time.hpp"
#include "platform/vehicle/vehicle_controller.hpp"

namespace rw {

namespace {
/// Below this a path-driven object counts as standing (its engine is not heard).
constexpr float kStandingKmh = 0.5f;

// Needed before std::clamp, which lets NaN through.
float finiteOr(float value, float fallback) { return std::isfinite(value) ? value : fallback; }
}  // namespace

void EngineSound::describe(TypeBuilder<EngineSound>& t) {
    t.field("volume", &EngineSound::volume)
        .field("idleLoudness", &EngineSound::idleLoudness)
        .field("idlePitch", &EngineSound::idlePitch)
        .field("topPitch", &EngineSound::topPitch)
        .field("topSpeedKmh", &EngineSound::topSpeedKmh)
        .field("response", &EngineSound::response);
}

AudioSource* EngineSound::source() { return gameObject().getComponent<AudioSource>(); }

bool EngineSound::target(float seconds, float& revs, float& throttle) {
    if (const auto* vehicle = gameObject().getComponent<VehicleController>()) {
        revs = vehicle->revs();
        throttle = std::clamp(finiteOr(vehicle->command().throttle, 0.f), 0.f, 1.f);
        return vehicle->engineRunning();
    }
    const Vec3 position = gameObject().position();
    // The first frame has no earlier position and counts as standing. Moving 0.1 m in 0.02 s is 18
    // km/h, or 0.45 revs with a top speed of 40.
    const float kmh = m_havePosition && seconds > 0 ? glm::length(position - m_lastPosition) / seconds * 3.6f : 0.f;
    m_lastPosition = position;
    m_havePosition = true;
    const float top = std::max(1.f, finiteOr(topSpeedKmh, 40.f));
    revs = std::clamp(kmh / top, 0.f, 1.f);
    throttle = revs;
    return kmh > kStandingKmh;
}

void EngineSound::update() {
    AudioSource* s = source();
    if (!s) return;
    const float seconds = engine().time().deltaTime;
    float revs = 0, throttle = 0;
    if (!target(seconds, revs, throttle)) {
        if (s->isPlaying()) s->stop();
        // The next start eases up from idle.
        m_revs = m_throttle = 0;
        return;
    }
    // The exponential makes the easing independent of frame rate: at response 8, a 1/60 s frame
    // closes about 12% of the gap.
    const float ease = 1.f - std::exp(-std::max(0.f, finiteOr(response, 8.f)) * std::max(0.f, seconds));
    m_revs += (revs - m_revs) * ease;
    m_throttle += (throttle - m_throttle) * ease;
    s->setPitch(idlePitch + (topPitch - idlePitch) * m_revs);
    // With the defaults, full throttle at half revs gives 0.45 + 0.55 * 0.8 = 0.89 of the volume.
    const float loudness = idleLoudness + (1.f - idleLoudness) * (0.6f * m_throttle + 0.4f * m_revs);
    s->setVolume(std::clamp(volume, 0.f, 1.f) * std::clamp(loudness, 0.f, 1.f));
    if (!s->isPlaying()) {
        s->setLoop(true);
        s->play();
    }
}

void EngineSound::onDisable() {
    if (AudioSource* s = source()) s->stop();
    // Otherwise a move made while disabled would be read as one frame's speed.
    m_havePosition = false;
}

}  // namespace rw

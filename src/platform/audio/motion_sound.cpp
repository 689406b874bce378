#include "platform/audio/motion_sound.hpp"

#include <algorithm>
#include <cmath>

#include "platform/audio/audio_source.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/time.hpp"

namespace rw {

void MotionSound::describe(TypeBuilder<MotionSound>& t) {
    t.field("minDegreesPerSecond", &MotionSound::minDegreesPerSecond)
        .field("minMetresPerSecond", &MotionSound::minMetresPerSecond)
        .field("settleSeconds", &MotionSound::settleSeconds);
}

AudioSource* MotionSound::source() { return gameObject().getComponent<AudioSource>(); }

void MotionSound::onEnable() {
    m_lastPosition = gameObject().localPosition();
    m_lastRotation = gameObject().localRotation();
    m_stillFor = 0;
    m_moving = false;
}

void MotionSound::update() {
    const float seconds = engine().time().deltaTime;
    if (!(seconds > 0)) {
        // The game stands still (a dialog set the time scale to 0): nothing moves, so a sound under way settles
        // in real time instead of looping on over the dialog.
        m_stillFor += std::max(0.f, engine().time().unscaledDeltaTime);
        if (m_moving && m_stillFor >= settleSeconds) {
            if (AudioSource* s = source()) s->stop();
            m_moving = false;
        }
        return;
    }
    const Vec3 position = gameObject().localPosition();
    const Quat rotation = gameObject().localRotation();
    const float turned = glm::degrees(2.f * std::acos(std::min(1.f, std::fabs(glm::dot(rotation, m_lastRotation)))));
    const float slid = glm::length(position - m_lastPosition);
    m_lastPosition = position;
    m_lastRotation = rotation;
    const bool movingNow = turned / seconds >= minDegreesPerSecond || slid / seconds >= minMetresPerSecond;
    m_stillFor = movingNow ? 0.f : m_stillFor + seconds;
    // A tween's last slow frames, or a frame without change, do not yet count as standing still.
    const bool heard = movingNow || (m_moving && m_stillFor < settleSeconds);
    AudioSource* s = source();
    if (s && heard && !m_moving) {
        s->setLoop(true);
        s->play();
    } else if (s && !heard && m_moving) {
        s->stop();
    }
    m_moving = heard;
}

void MotionSound::onDisable() {
    if (AudioSource* s = source()) s->stop();
    m_moving = false;
}

}  // namespace rw

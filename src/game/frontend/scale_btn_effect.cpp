/*
 * Drives a looping scale pulse from a phase counted in cycles; each frame scales the base captured
 * on enabling, so pulses do not add up.
 */
#include "game/frontend/scale_btn_effect.hpp"

#include <cmath>

#include "platform/core/engine.hpp"

void ScaleBtnEffect::describe(rw::TypeBuilder<ScaleBtnEffect>& t) {
    t.field("amplitude", &ScaleBtnEffect::amplitude).field("pulsesPerSecond", &ScaleBtnEffect::pulsesPerSecond);
}

void ScaleBtnEffect::onEnable() {
    m_base = gameObject().localScale();
    m_phase = 0;
}

void ScaleBtnEffect::onDisable() { gameObject().setLocalScale(m_base); }

void ScaleBtnEffect::update() {
    // Real time, so the button keeps breathing on a paused screen.
    m_phase = std::fmod(m_phase + double(engine().time().unscaledDeltaTime) * pulsesPerSecond, 1.0);
    // Rises from 0 at phase 0 to 1 at phase 0.5; amplitude 0.08 then gives 1.08 times the base.
    const float wave = 0.5f * (1 - float(std::cos(m_phase * 6.283185307179586)));
    gameObject().setLocalScale(m_base * (1 + amplitude * wave));
}

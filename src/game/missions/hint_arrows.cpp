#include "game/missions/hint_arrows.hpp"

#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/tween/tween_runner.hpp"

namespace {

/// A linear ping-pong move of one local axis towards `value` and back, a second each way.
void bob(rw::Engine& engine, rw::GameObject& arrow, const char* axis, float value) {
    if (rw::TweenRunner* tweens = engine.system<rw::TweenRunner>())
        tweens->moveTo(arrow, {{axis, value}, {"islocal", true}, {"easetype", "linear"},
                               {"loopType", "pingPong"}, {"time", 1}});
}

}  // namespace

void pointArrow::update() {
    rw::GameObject* arrow = world().find(kArrow);
    if (!arrow) {
        // Asked every frame: said once per component.
        if (!m_reportedNoArrow)
            rw::log::error("pointArrow on '{}': no active object '{}' to bob", gameObject().name(), kArrow);
        m_reportedNoArrow = true;
        return;
    }
    bob(engine(), *arrow, "y", kY);
}

void arrowPointLeft::start() { bob(engine(), gameObject(), "x", kX); }

void arrowPointRight::start() { bob(engine(), gameObject(), "x", kX); }

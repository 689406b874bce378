/*
 * Pops up the numbered labels once and shrinks them again after a delay. update starts the growing
 * tweens when GameManager has both flags set, and their completion calls hidetags on this object,
 * which starts the shrinking ones.
 */
#include "game/missions/tag_scrript.hpp"

#include <string>

#include "game/state/game_manager.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/tween/tween_runner.hpp"

namespace {

std::string label(int n) { return "tag" + std::to_string(n); }

}  // namespace

void tagScrript::describe(rw::TypeBuilder<tagScrript>& t) {
    // The tweens' "oncomplete" calls this by name, so both strings must agree.
    t.method("hidetags", &tagScrript::hidetags);
    for (int n = 1; n <= kShown; ++n) t.needsObject(label(n));
}

// Clearing `firsttimetag` at the end makes this a single pop-up, even when a label was missing and
// skipped.
void tagScrript::update() {
    GameManager& gm = GameManager::Instance();
    if (!gm.firsttimetag || !gm.showtag) return;
    rw::TweenRunner* tweens = engine().system<rw::TweenRunner>();
    for (int n = 1; n <= kShown && tweens; ++n) {
        rw::GameObject* tag = world().find(label(n));
        if (!tag) {
            rw::log::error("tagScrript on '{}': no active label '{}' to pop up", gameObject().name(), label(n));
            continue;
        }
        // Each label carries the callback, so hidetags runs once per label that finishes growing,
        // not once for the group.
        tweens->scaleTo(*tag, {{"x", 1}, {"y", 1}, {"z", 1}, {"time", 1}, {"delay", kGrowDelay},
                               {"easetype", "linear"}, {"oncomplete", "hidetags"}, {"oncompletetarget", gameObject()}});
    }
    gm.firsttimetag = false;
}

void tagScrript::hidetags() {
    rw::TweenRunner* tweens = engine().system<rw::TweenRunner>();
    if (!tweens) return;
    for (int n = 1; n <= kHidden; ++n)
        // A missing one of the first seven was reported at the pop-up; the eighth is the scene's choice.
        if (rw::GameObject* tag = world().find(label(n)))
            tweens->scaleTo(*tag, {{"x", 0}, {"y", 0}, {"z", 0}, {"time", 1}, {"delay", kHideDelay},
                                   {"easetype", "linear"}});
}

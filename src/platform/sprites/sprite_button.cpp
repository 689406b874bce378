/*
 * Runs a button's named handlers when the pointer or the focus activates it. Pointer events keep a
 * count of the fingers holding the button and go through fire(), which records the button as the
 * running one for as long as its handler lasts. submit() plays press and release in one go without
 * touching that count. The contract check reports bad handler bindings and pressed pictures.
 */
#include "platform/sprites/sprite_button.hpp"

#include "platform/core/engine.hpp"
#include "platform/core/game_object.hpp"
#include "platform/sprites/method_binding.hpp"
#include "platform/sprites/sprite.hpp"
#include "platform/sprites/sprite_library.hpp"

namespace rw {

namespace {
// Per engine: a handler in one engine never sees another engine's button.
struct RunningPress {
    // Weak, because a handler may destroy the button it was called for.
    Weak<SpriteButton> button;
};
}  // namespace

SpriteButton* SpriteButton::current(const Engine& engine) { return engine.local<RunningPress>().button.get(); }

void SpriteButton::fire(const std::string& method, ObjectRef target, int arg) {
    // An unbound event leaves before the running button is touched, so current() keeps its answer.
    if (method.empty()) return;
    Weak<SpriteButton>& running = engine().local<RunningPress>().button;
    // Handlers can nest: if button A's handler fires button B, current() is B during the inner
    // call and A again once it returns.
    const Weak<SpriteButton> previous = running;
    running = this;
    callBound(world(), target, method, arg, "SpriteButton on '" + gameObject().name() + "'");
    engine().local<RunningPress>().button = previous.get();
}

void SpriteButton::pointerDown(const PointerEvent&) {
    // Counted before the handler runs, so held() is already true inside onPress. Two fingers make
    // 2, and lifting one leaves 1, still held.
    ++m_holders;
    fire(onPress, onPressTarget, onPressArg);
}

void SpriteButton::pointerUp(const PointerEvent&, bool over) {
    // onDisable() may have zeroed the count while the finger was down; without the guard its later
    // release would give -1, and the next press would then not count as held.
    if (m_holders > 0) --m_holders;
    // A finger that slid off still gives up its hold above, but runs no handler.
    if (over) fire(onRelease, onReleaseTarget, onReleaseArg);
}

void SpriteButton::submit() {
    // Handlers may switch this button off or destroy it; look it up again between the two.
    const uint64_t self = id();
    fire(onPress, onPressTarget, onPressArg);
    if (world().component(self) == this && isActiveAndEnabled()) fire(onRelease, onReleaseTarget, onReleaseArg);
}

void SpriteButton::describe(TypeBuilder<SpriteButton>& t) {
    t.field("onPress", &SpriteButton::onPress)
        .field("onPressTarget", &SpriteButton::onPressTarget)
        .field("onPressArg", &SpriteButton::onPressArg)
        .field("onRelease", &SpriteButton::onRelease)
        .field("onReleaseTarget", &SpriteButton::onReleaseTarget)
        .field("onReleaseArg", &SpriteButton::onReleaseArg)
        .field("size", &SpriteButton::size)
        .field("pressedSprite", &SpriteButton::pressedSprite)
        .field("pressedScale", &SpriteButton::pressedScale);
    t.method("enable", &SpriteButton::enable).method("disable", &SpriteButton::disable);
    t.check([](const SpriteButton& b, ContractReport& r) {
        checkBound(b.world(), b.onPressTarget, b.onPress, "onPress", r);
        checkBound(b.world(), b.onReleaseTarget, b.onRelease, "onRelease", r);
        if (b.pressedSprite.empty()) return;
        const Sprite* s = b.gameObject().getComponent<Sprite>();
        if (!s) {
            r.breach("pressedSprite is set but the object has no Sprite");
            return;
        }
        // pressedSprite is a bare name, so it is looked up in the collection of the Sprite on the
        // same object.
        const std::string why = spriteLibraryOf(b.engine()).whyMissing(s->collection, b.pressedSprite);
        if (!why.empty()) r.breach("pressedSprite: " + why);
    });
}

}  // namespace rw

#pragma once
#include <string>

#include "platform/core/component.hpp"
#include "platform/core/weak.hpp"
#include "platform/sprites/pointer_receiver.hpp"

namespace rw {

/// A HUD or dialog button in the 2D world. It takes presses over its object's sprite (or over `size` when
/// the object has none) whether or not the sprite is shown: the renderer and the button switch separately,
/// and disabling this component is what stops it. Handlers are methods named in the scene file: `onPress`
/// when a finger goes down on it, `onRelease` when that finger comes up over it (the `…BtnUp` handlers).
class SpriteButton : public Component, public PointerReceiver {
    RW_COMPONENT(SpriteButton)
public:
    std::string onPress;
    ObjectRef onPressTarget;
    int onPressArg = 0;
    std::string onRelease;
    ObjectRef onReleaseTarget;
    int onReleaseArg = 0;
    Vec2 size{1, 1};             ///< world units, when the object has no sprite
    std::string pressedSprite;   ///< shown on the object's sprite while held; empty = the sprite shrinks a little
    float pressedScale = 0.92f;

    void enable() { setEnabled(true); }
    void disable() { setEnabled(false); }
    /// Held down by a finger right now (pedals read this every frame).
    bool held() const { return m_holders > 0; }
    /// The engine's button whose handler is running, for handlers shared by several buttons.
    static SpriteButton* current(const Engine& engine);

    bool acceptsPointer() const override { return isActiveAndEnabled(); }
    void pointerDown(const PointerEvent&) override;
    void pointerUp(const PointerEvent&, bool over) override;
    void submit() override;

    void onDisable() override { m_holders = 0; }
    static void describe(TypeBuilder<SpriteButton>& t);

private:
    void fire(const std::string& method, ObjectRef target, int arg);
    int m_holders = 0;
};

}  // namespace rw

#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "platform/core/object_ref.hpp"
#include "platform/sprites/pointer_receiver.hpp"
#include "platform/sprites/screen_input.hpp"

namespace rw {

class World;

/// A place on the screen that takes presses, registered while the frame is drawn. Later layers, and later
/// targets within a layer, lie on top, exactly as the drawing does.
struct HitTarget {
    int layer = 0;
    uint32_t seq = 0;  ///< registration order, set by the router
    Rect2D rect;
    bool round = false;     ///< only the ellipse inscribed in `rect` counts
    uint64_t receiver = 0;  ///< component id of a PointerReceiver; 0 = blocks presses without reacting
    bool navigable = false; ///< keyboard and gamepad focus may land on it
    ObjectRef object;       ///< the object whose picture this is
};

/// Routes pointers and focus moves to the receivers drawn last frame: a press goes to the topmost target
/// under it, and that receiver keeps the pointer until it is released.
class PointerRouter {
public:
    /// Receivers are components of this world.
    explicit PointerRouter(const World& world) : m_world(world) {}

    /// Forgets last frame's targets; the toolkits register this frame's while they draw.
    void beginFrame();
    void add(HitTarget target);
    const std::vector<HitTarget>& targets() const { return m_targets; }

    /// The screen: a target's part outside it is not drawn, so no press reaches it there (a dialog parked
    /// off screen keeps its buttons' targets). Unbounded until set.
    void setBounds(Rect2D bounds) { m_bounds = bounds; }

    /// The topmost target under the point, null when the point is over nothing or off the screen.
    const HitTarget* hit(Vec2 point) const;
    /// The receiver a press at the point would reach: 0 over nothing, over a blocker or over a receiver that
    /// does not react now.
    uint64_t receiverAt(Vec2 point) const;
    /// A point of the receiver as last drawn where a press would reach it and `free` holds (something drawn
    /// over the screen by others, an advert, may take presses too): its centre when that will do, else the
    /// first such point of a grid across its visible part. Nothing when it was not drawn, is switched off,
    /// or is covered everywhere.
    std::optional<Vec2> pressablePoint(uint64_t receiver, const std::function<bool(Vec2)>& free = {}) const;

    /// One frame of input, against the targets of the last drawn frame.
    void dispatch(const ScreenInput& input);

    /// With multi-touch off only the first finger down counts until it is lifted. On by default; the app
    /// follows the device's switch.
    void setMultiTouch(bool on) { m_multiTouch = on; }
    bool multiTouch() const { return m_multiTouch; }

    uint64_t focused() const { return m_focus; }
    void setFocus(uint64_t receiver) { m_focus = receiver; }
    /// The focus ring shows after a keyboard or gamepad move and hides again at the next press.
    bool focusVisible() const { return m_focusVisible && m_focus != 0; }
    /// The rectangle of the focused receiver as last drawn, if it was drawn.
    const HitTarget* focusTarget() const;

    /// Drops every capture and the focus (the scene is changing).
    void reset();

    /// Told the object under every press that lands on something, before its receiver reacts (a native ad
    /// counts taps on its views this way).
    std::function<void(ObjectRef object)> onPress;

private:
    struct Capture {
        int pointer = 0;
        uint64_t receiver = 0;
        Rect2D rect;
    };
    void press(const PointerSample& p);
    void drag(const PointerSample& p);
    void release(const PointerSample& p, bool lost);
    void navigate(const NavigationInput& nav);
    void moveFocus(int dx, int dy);
    const HitTarget* targetOf(uint64_t receiver) const;
    PointerReceiver* receiver(uint64_t id) const;

    const World& m_world;
    std::optional<Rect2D> m_bounds;
    std::vector<HitTarget> m_targets;
    std::vector<Capture> m_captures;
    uint32_t m_nextSeq = 0;
    bool m_multiTouch = true;
    int m_primary = -1;  // the finger that counts while multi-touch is off; -1 = none down
    uint64_t m_focus = 0;
    bool m_focusVisible = false;
};

}  // namespace rw

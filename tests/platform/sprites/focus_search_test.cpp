// Where a key or D-pad move takes the focus, on small layouts of widgets given as screen rectangles.
#include <gtest/gtest.h>

#include <map>

#include "platform/core/engine.hpp"
#include "platform/sprites/pointer_router.hpp"

namespace rw {
namespace {

class Widget : public Component, public PointerReceiver {
    RW_COMPONENT(Widget)
public:
    bool acceptsPointer() const override { return true; }
    void pointerDown(const PointerEvent&) override {}
    void pointerUp(const PointerEvent&, bool) override {}
    static void describe(TypeBuilder<Widget>&) {}
};

struct Box {
    const char* name;
    float x, y, w, h;  ///< top-left corner and size in pixels
};
using Layout = std::vector<Box>;

// A settings panel in miniature: two buttons on top, toggles further down on the right, a wide slider under
// them. The toggles lie well to the side of the slider's centre but inside its width.
const Layout panel = {
    {"HidePin", 100, 0, 190, 60},    {"ShowPin", 310, 0, 190, 60},   {"Music", 380, 70, 120, 60},
    {"Vibration", 440, 140, 60, 60}, {"Slider", 120, 220, 360, 24},
};
// A start with one widget straight up but far, and one nearer that lies off to the side.
const Layout farAndAside = {
    {"Start", 0, 400, 100, 40},
    {"Far", 10, 0, 80, 40},
    {"Near", 200, 300, 80, 40},
};
// Nothing straight up: one a long way up but only a little aside, one just up but far aside.
const Layout noneInLine = {
    {"Start", 0, 400, 100, 40},
    {"LittleAside", 120, 160, 60, 40},
    {"FarAside", 280, 340, 60, 40},
};
// A row of different heights, a wide one under it, and a tall one level with the start.
const Layout row = {
    {"Short", 0, 100, 80, 30},  {"Tall", 100, 60, 80, 110}, {"Next", 200, 90, 80, 50},
    {"Under", 0, 300, 300, 40}, {"Beside", -100, 20, 60, 200},
};

// Two pedals side by side, one a little lower, and a button high above them.
const Layout pedals = {
    {"Brake", 0, 520, 110, 150},
    {"Throttle", 100, 500, 110, 150},
    {"Video", 0, 0, 110, 110},
};

struct Move {
    const Layout* layout;
    const char* from;
    int dx, dy;
    const char* to;
};

const Move moves[] = {
    // rows above the slider are visited in order, none skipped
    {&panel, "Slider", 0, -1, "Vibration"},
    {&panel, "Vibration", 0, -1, "Music"},
    {&panel, "Music", 0, -1, "ShowPin"},
    {&panel, "ShowPin", -1, 0, "HidePin"},
    {&panel, "HidePin", 1, 0, "ShowPin"},
    {&panel, "Music", 0, 1, "Vibration"},
    {&panel, "Vibration", 0, 1, "Slider"},
    {&panel, "HidePin", 0, 1, "Slider"},  // straight under it, though the toggles are nearer
    {&panel, "Slider", 0, 1, "Slider"},   // nothing below: the focus stays
    {&panel, "ShowPin", 0, -1, "ShowPin"},
    {&panel, "Vibration", 1, 0, "Vibration"},
    // what lies in line comes first, then what is least aside
    {&farAndAside, "Start", 0, -1, "Far"},
    {&farAndAside, "Far", 0, 1, "Start"},
    {&farAndAside, "Near", 0, 1, "Near"},  // Start lies more to the side than below
    {&noneInLine, "Start", 0, -1, "LittleAside"},
    {&noneInLine, "LittleAside", 0, 1, "Start"},  // less aside than FarAside, though further down
    {&noneInLine, "FarAside", 0, 1, "FarAside"},
    {&noneInLine, "FarAside", 1, 0, "FarAside"},  // everything else is behind
    // a row is a row whatever the heights; a widget beside that merely reaches further is not ahead
    {&row, "Short", 1, 0, "Tall"},
    {&row, "Tall", 1, 0, "Next"},
    {&row, "Next", -1, 0, "Tall"},
    {&row, "Next", 0, 1, "Under"},
    {&row, "Under", 0, -1, "Tall"},  // the three overlap its width; Tall reaches lowest
    {&row, "Short", 0, -1, "Short"},
    {&row, "Short", -1, 0, "Beside"},
    {&pedals, "Brake", 0, -1, "Video"},  // the throttle is beside it, not above, though it starts higher
    {&pedals, "Throttle", 0, 1, "Throttle"},
    {&pedals, "Throttle", -1, 0, "Brake"},
    {&pedals, "Brake", 1, 0, "Throttle"},
};

TEST(FocusSearch, MovesLandOnTheNearestWidgetThatWay) {
    for (const Move& m : moves) {
        Engine engine;
        PointerRouter router(engine.world());
        std::map<uint64_t, std::string> names;
        uint64_t from = 0;
        for (const Box& b : *m.layout) {
            Widget* w = engine.world().create(b.name).addComponent<Widget>();
            names[w->id()] = b.name;
            if (std::string(b.name) == m.from) from = w->id();
            HitTarget t;
            t.rect = {{b.x, b.y}, {b.x + b.w, b.y + b.h}};
            t.receiver = w->id();
            t.navigable = true;
            router.add(t);
        }
        ASSERT_NE(from, 0u) << m.from;
        router.setFocus(from);
        ScreenInput in;
        in.navigation.moveX = m.dx;
        in.navigation.moveY = m.dy;
        router.dispatch(in);
        EXPECT_EQ(names[router.focused()], m.to) << "from " << m.from << " by (" << m.dx << ", " << m.dy << ")";
    }
}

}  // namespace
}  // namespace rw

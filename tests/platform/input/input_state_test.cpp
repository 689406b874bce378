// The per-frame input state and the action bindings that read it.
#include <gtest/gtest.h>

#include <functional>

#include "driving_bindings.hpp"
#include "platform/input/input_bindings.hpp"
#include "platform/input/input_state.hpp"

namespace rw {
namespace {

// Drives an InputState by hand: beginFrame opens a frame, the set and pointer calls play that
// frame's events, and the queries are read before the next beginFrame. What is down carries over
// from frame to frame, while pressed and released edges are dropped by the next beginFrame.
// InputBindings is handed the state with each query and turns keys, pad buttons, axes and virtual
// values into the value of a named action. Names are plain strings, and the last tests pin down
// what an unknown one does.
TEST(InputState, KeyEdgesLastOneFrameAndHeldKeysStay) {
    InputState in;
    // The rows share one InputState, so their order matters. The third row is a down for a key
    // already held and makes no second press; the last is an up for a key already let go and makes
    // no second release.
    struct Step {
        const char* event;  // "down", "up" or "" for a frame with no event
        bool down, pressed, released;
    } steps[] = {{"down", true, true, false}, {"", true, false, false}, {"down", true, false, false},
                 {"up", false, false, true},  {"", false, false, false}, {"up", false, false, false}};
    for (const Step& s : steps) {
        in.beginFrame();
        if (std::string(s.event) == "down") in.setKey("Space", true);
        if (std::string(s.event) == "up") in.setKey("Space", false);
        EXPECT_EQ(in.keyDown("Space"), s.down) << s.event;
        EXPECT_EQ(in.keyPressed("Space"), s.pressed) << s.event;
        EXPECT_EQ(in.keyReleased("Space"), s.released) << s.event;
    }
}

TEST(InputState, AnyPressedSeesEachKindOfPressForItsFrameOnly) {
    const struct {
        const char* what;
        std::function<void(InputState&)> press;
    } cases[] = {
        {"a key", [](InputState& in) { in.setKey("Space", true); }},
        {"a pad button", [](InputState& in) { in.setPadButton(3, "A", true); }},
        {"a virtual action", [](InputState& in) { in.setVirtual("throttle", 1); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new state for each case, since the press of the case before would still be held.
        InputState in;
        // The pad must be known before its button is set, as a button of an unknown pad is
        // ignored.
        in.padConnected(3, "pad");
        in.beginFrame();
        EXPECT_FALSE(in.anyPressed());
        c.press(in);
        EXPECT_TRUE(in.anyPressed());
        in.beginFrame();
        EXPECT_FALSE(in.anyPressed()) << "held, no longer pressed";
    }
}

TEST(InputState, APointerPressesMovesAndLifts) {
    InputState in;
    in.beginFrame();
    in.pointerDown(0, {10, 20});
    ASSERT_NE(in.pointer(0), nullptr);
    EXPECT_TRUE(in.pointer(0)->pressed);
    in.beginFrame();
    in.pointerMove(0, {15, 18});
    in.pointerMove(0, {20, 18});
    // Both moves add up over the frame: from (10, 20) by way of (15, 18) to (20, 18) is (10, -2),
    // not just the last step of (5, 0).
    EXPECT_EQ(in.pointer(0)->delta, Vec2(10, -2));
    EXPECT_FALSE(in.pointer(0)->pressed);
    in.beginFrame();
    in.pointerUp(0, {20, 18});
    // A lifted pointer stays readable for the frame of its release, so that the release can be
    // seen at all.
    EXPECT_TRUE(in.pointer(0)->released);
    EXPECT_FALSE(in.pointer(0)->down);
    in.beginFrame();
    EXPECT_EQ(in.pointer(0), nullptr) << "a lifted finger is gone the next frame";
    in.pointerMove(0, {300, 200});  // a mouse hovering is a pointer that is not down
    EXPECT_FALSE(in.pointer(0)->down);
    in.pointerDown(0, {300, 200});  // pressed in the same frame: the hover is no drag
    EXPECT_EQ(in.pointer(0)->delta, Vec2(0));
}

TEST(InputState, PadsComeAndGoAndTheBackKeyIsEscapeOrB) {
    InputState in;
    in.beginFrame();
    in.setPadButton(7, "A", true);  // unknown pad: ignored
    EXPECT_FALSE(in.padDown("A"));
    in.padConnected(7, "pad");
    // Connecting the same id twice must leave one pad in the list.
    in.padConnected(7, "pad");
    ASSERT_EQ(in.pads().size(), 1u);
    in.setPadAxis(7, PadAxis::LeftX, -3);
    EXPECT_FLOAT_EQ(in.padAxis(PadAxis::LeftX), -1.f) << "axes are clamped";
    in.setPadButton(7, "B", true);
    EXPECT_TRUE(in.backPressed());
    in.beginFrame();
    EXPECT_FALSE(in.backPressed());
    // backPressed tells of the press edge and is over after one frame, while the button itself
    // still counts as down.
    EXPECT_TRUE(in.padDown("B"));
    in.setKey("Escape", true);
    EXPECT_TRUE(in.backPressed());
    in.padDisconnected(7);
    EXPECT_TRUE(in.pads().empty());
    // With its pad gone the axis falls back to rest; the -1 set above must not stick.
    EXPECT_FLOAT_EQ(in.padAxis(PadAxis::LeftX), 0.f);
}

TEST(InputState, ASwallowedBackPressStaysHiddenUntilLetGoOnKeyAndPad) {
    struct Case {
        const char* what;
        bool pad;
    };
    for (const Case& c : {Case{"Escape", false}, Case{"pad B", true}}) {
        SCOPED_TRACE(c.what);
        InputState in;
        in.padConnected(1, "pad");
        // One script serves both rows: set and held go to pad button B or to the Escape key,
        // depending on the row.
        auto set = [&](bool down) { c.pad ? in.setPadButton(1, "B", down) : in.setKey("Escape", down); };
        auto held = [&] { return c.pad ? in.padDown("B") : in.keyDown("Escape"); };
        in.beginFrame();
        set(true);
        ASSERT_TRUE(in.backPressed());
        // Swallowing hides the whole hold and not just the edge, so the held state reads false as
        // well from here on.
        in.swallowBack();
        EXPECT_FALSE(in.backPressed());
        EXPECT_FALSE(held());
        in.beginFrame();
        set(true);  // the key repeating while held
        EXPECT_FALSE(in.backPressed());
        EXPECT_FALSE(held());
        // The release gets a frame of its own: letting go is what ends the swallowing, and the
        // next press must count again.
        in.beginFrame();
        set(false);
        EXPECT_FALSE(in.keyReleased("Escape")) << "a swallowed press makes no release edge";
        in.beginFrame();
        set(true);
        EXPECT_TRUE(in.backPressed()) << "the next press is the game's again";
        EXPECT_TRUE(held());
    }
}

// Each steering action reads one direction of LeftX and gives 0 for the other. The row 0.575 to
// 0.5 fits a dead zone of 0.15 with the rest stretched back to full range: (0.575 - 0.15) / (1 -
// 0.15) = 0.5. The rows at 0.1 lie inside the zone.
TEST(InputBindings, AxesCountPastTheDeadZoneAndVirtualValuesMix) {
    const InputBindings b = drivingBindings();
    struct Case {
        float stickX;
        float left, right;
    } cases[] = {{0, 0, 0}, {0.1f, 0, 0}, {-0.1f, 0, 0}, {1, 0, 1}, {-1, 1, 0}, {0.575f, 0, 0.5f}};
    for (const Case& c : cases) {
        InputState in;
        in.padConnected(1, "pad");
        in.setPadAxis(1, PadAxis::LeftX, c.stickX);
        EXPECT_NEAR(b.value(in, "steerLeft"), c.left, 1e-5f) << c.stickX;
        EXPECT_NEAR(b.value(in, "steerRight"), c.right, 1e-5f) << c.stickX;
    }
    InputState in;
    in.beginFrame();
    in.setVirtual("throttle", 0.4f);  // an on-screen pedal
    EXPECT_FLOAT_EQ(b.value(in, "throttle"), 0.4f);
    // A virtual value counts as pressed as soon as it leaves zero, but as down only from some
    // higher value: 0.4 is too little, 0.6 is enough. Code that waits for down can therefore miss
    // a light touch that pressed reports.
    EXPECT_TRUE(b.pressed(in, "throttle"));
    EXPECT_FALSE(b.down(in, "throttle"));
    in.beginFrame();
    in.setVirtual("throttle", 0.6f);
    EXPECT_FALSE(b.pressed(in, "throttle")) << "still held";
    EXPECT_TRUE(b.down(in, "throttle"));
    // An unknown action reads as 0 rather than failing.
    EXPECT_FLOAT_EQ(b.value(in, "nosuchaction"), 0.f);
}

TEST(InputBindings, DescribeListsKeysAndPad) {
    const auto lines = drivingBindings().describe();
    ASSERT_FALSE(lines.empty());
    // Lines come in the order the actions were set, and the sign after an axis is the direction it
    // is bound in: 1 gives RightTrigger+, -1 gives LeftX-.
    EXPECT_EQ(lines[0], "throttle: W, Up | pad RightTrigger+");
    EXPECT_EQ(lines[2], "steerLeft: A, Left | pad DPadLeft, LeftX-");
}

TEST(InputNames, KeysAndPadButtonsAreFoundByTheirNamesAndNothingElse) {
    const struct {
        const char* name;
        Key key;
    } keys[] = {{"A", Key::A}, {"Z", Key::Z}, {"0", Key::Digit0}, {"9", Key::Digit9}, {"Space", Key::Space},
                {"Escape", Key::Escape}, {"RightAlt", Key::RightAlt}, {"F1", Key::F1}, {"F12", Key::F12}};
    for (const auto& k : keys) {
        EXPECT_EQ(keyFromName(k.name), k.key) << k.name;
        EXPECT_EQ(keyName(k.key), k.name);
    }
    // The counts change with the name tables, so adding a key or button means changing them here
    // too.
    EXPECT_EQ(keyNames().size(), 63u);
    EXPECT_EQ(padButtonFromName("DPadRight"), PadButton::DPadRight);
    EXPECT_EQ(padButtonFromName("RightShoulder"), PadButton::RightShoulder);
    EXPECT_EQ(padButtonNames().size(), 15u);
    // Names are matched with their exact case, and keys and pad buttons have separate tables:
    // DPadRight is a button but no key, Space below is a key but no button.
    for (const char* none : {"", "a", "space", "F13", "DPadRight"}) EXPECT_FALSE(keyFromName(none)) << none;
    for (const char* none : {"", "a", "Space", "Select"}) EXPECT_FALSE(padButtonFromName(none)) << none;
}

TEST(InputState, ANameThatIsNoKeyIsNeverHeldAndBindsNothing) {
    InputState in;
    // Setting an unknown name is dropped without an error, so a typo shows up as an input that
    // does nothing.
    in.setKey("Spcae", true);
    EXPECT_FALSE(in.keyDown("Spcae"));
    EXPECT_FALSE(in.keyPressed("Spcae"));
    InputBindings b;
    b.set({"jump", {"Spcae", "Space"}, {"Select", "A"}});
    EXPECT_EQ(b.value(in, "jump"), 0.f);
    in.setKey(Key::Space, true);
    EXPECT_EQ(b.value(in, "jump"), 1.f) << "the names that are keys still bind";
    EXPECT_TRUE(b.pressed(in, "jump"));
    EXPECT_EQ(b.describe()[0], "jump: Spcae, Space | pad Select, A") << "the binding keeps the names it was given";
}

}  // namespace
}  // namespace rw

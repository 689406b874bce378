// A pad made by SDL's virtual joystick driver and mapped by SDL as a game controller, read through the real
// pump frame by frame: what a player's pad does, from plugging it in to pulling it out.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include "driving_bindings.hpp"
#include "platform/input/input_bindings.hpp"
#include "pump_fixture.hpp"

namespace rw {
namespace {

/// A virtual pad with every game-controller axis and button, numbered as SDL numbers them; or, like many
/// cheap pads, the buttons up to the shoulders and the D-pad on a hat.
class VirtualPad {
public:
    // How the D-pad is reported: as four buttons of its own, or as one hat whose value combines
    // the directions held.
    enum class DPad { Buttons, Hat };
    // Attaches the device, makes sure SDL maps it, opens a handle and puts the triggers at rest,
    // in that order, as each step needs the one before. The pump learns of the pad in the next
    // frame(). A constructor cannot use the ASSERT macros, which return a value expression; if
    // attaching fails, the handle stays null and the setters below fail their own ASSERT instead
    // of crashing.
    explicit VirtualPad(const char* name, DPad dpad = DPad::Buttons) {
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        // Buttons are numbered from 0 and DPAD_UP comes right after the right shoulder, so used as
        // a count it gives buttons 0 to 10, the b0 to b10 of the mapping below.
        desc.nbuttons = dpad == DPad::Hat ? SDL_CONTROLLER_BUTTON_DPAD_UP : SDL_CONTROLLER_BUTTON_MAX;
        desc.nhats = dpad == DPad::Hat ? 1 : 0;
        if (dpad == DPad::Hat) {
            // made-up device ids: without any, SDL keeps its own mapping over the one added below
            desc.vendor_id = 0x1234;
            desc.product_id = 0x5678;
        }
        desc.name = name;
        // SDL hands this pointer back to the rumble callback, so the object has to stay at its
        // address until it is detached.
        desc.userdata = this;
        // SDL takes a plain function pointer, so the lambda captures nothing and finds the pad
        // through self. A call with both strengths at 0 stops a rumble and is not counted.
        // Returning 0 reports success.
        desc.Rumble = [](void* self, Uint16 low, Uint16 high) {
            if (low > 0 || high > 0) ++static_cast<VirtualPad*>(self)->m_rumbles;
            return 0;
        };
        // This is the device's place in SDL's current list, not a lasting id; it is good for the
        // calls below but not for later.
        const int index = SDL_JoystickAttachVirtualEx(&desc);
        if (index < 0) {
            ADD_FAILURE() << "cannot attach a virtual pad: " << SDL_GetError();
            return;
        }
        if (dpad == DPad::Hat) {
            // SDL's own mapping of a virtual pad knows no hats; a hat pad comes with a mapping that names it
            char guid[33];
            // SDL looks a mapping up by the device's GUID, which is known once the device is
            // attached. As text it is 32 hex digits and a closing zero, which fill the 33
            // characters.
            SDL_JoystickGetGUIDString(SDL_JoystickGetDeviceGUID(index), guid, sizeof guid);
            // In a mapping b is a button, a an axis, and h0.N the bit N of hat 0: 1 is up, 2
            // right, 4 down and 8 left.
            const std::string mapping = std::string(guid) + "," + name +
                                        ",a:b0,b:b1,x:b2,y:b3,back:b4,guide:b5,start:b6,leftstick:b7,rightstick:b8,"
                                        "leftshoulder:b9,rightshoulder:b10,dpup:h0.1,dpright:h0.2,dpdown:h0.4,"
                                        "dpleft:h0.8,leftx:a0,lefty:a1,rightx:a2,righty:a3,lefttrigger:a4,"
                                        "righttrigger:a5";
            // SDL returns 1 for a new mapping and 0 for an updated one, so another hat pad with
            // the same GUID is no failure.
            EXPECT_GE(SDL_GameControllerAddMapping(mapping.c_str()), 0) << SDL_GetError();
        }
        EXPECT_TRUE(SDL_IsGameController(index)) << "SDL does not map the virtual pad as a game controller";
        // The instance id stays with the device while indices shift as pads come and go. The pump
        // reports the pad under the same id, so the tests can match the two.
        m_id = SDL_JoystickGetDeviceInstanceID(index);
        // our own handle to set its state; the pump opens the pad on its own
        m_joystick = SDL_JoystickOpen(index);
        EXPECT_NE(m_joystick, nullptr) << SDL_GetError();
        // a virtual trigger rests at the middle of SDL's raw range; a real one rests at its start
        axis(SDL_CONTROLLER_AXIS_TRIGGERLEFT, SDL_JOYSTICK_AXIS_MIN);
        // Both calls need the handle opened above. Left in the middle, a trigger would read as
        // half pulled: raw 0 is 0.5.
        axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, SDL_JOYSTICK_AXIS_MIN);
    }
    // Unplugging twice does no harm, so a test may unplug early and still leave the pad to its
    // destructor.
    ~VirtualPad() { unplug(); }
    // A copy would close the same handle and detach the same device a second time, and SDL would
    // still point at the first object.
    VirtualPad(const VirtualPad&) = delete;
    VirtualPad& operator=(const VirtualPad&) = delete;

    int id() const { return int(m_id); }
    int rumbles() const { return m_rumbles; }
    // Sets the state of the device and not of the InputState; a test sees it after the next
    // frame(). The same holds for hat and axis.
    void button(SDL_GameControllerButton b, bool down) {
        ASSERT_NE(m_joystick, nullptr);
        ASSERT_EQ(SDL_JoystickSetVirtualButton(m_joystick, b, down ? 1 : 0), 0) << SDL_GetError();
    }
    void hat(Uint8 value) {
        ASSERT_NE(m_joystick, nullptr);
        ASSERT_EQ(SDL_JoystickSetVirtualHat(m_joystick, 0, value), 0) << SDL_GetError();
    }
    /// Raw joystick value; SDL's mapping spreads -32768..32767 over 0..32767 for a trigger.
    void axis(SDL_GameControllerAxis a, Sint16 raw) {
        ASSERT_NE(m_joystick, nullptr);
        ASSERT_EQ(SDL_JoystickSetVirtualAxis(m_joystick, a, raw), 0) << SDL_GetError();
    }
    // Takes the device away as pulling the plug would, with whatever it held still held. Clearing
    // the handle first makes a second call return at once. The index is searched anew by instance
    // id, since other pads may have come or gone since the constructor.
    void unplug() {
        if (!m_joystick) return;
        SDL_JoystickClose(m_joystick);
        m_joystick = nullptr;
        for (int i = 0; i < SDL_NumJoysticks(); ++i)
            if (SDL_JoystickGetDeviceInstanceID(i) == m_id) {
                EXPECT_EQ(SDL_JoystickDetachVirtual(i), 0) << SDL_GetError();
                // Detaching changes the list being walked, so the loop must not go on.
                return;
            }
    }

private:
    SDL_JoystickID m_id = -1;
    SDL_Joystick* m_joystick = nullptr;
    // Counted up by the callback given to SDL in the constructor.
    int m_rumbles = 0;
};

/// The buttons of a set by name, for readable expectations.
std::unordered_set<std::string> names(const PadButtonSet& buttons) {
    std::unordered_set<std::string> out;
    // A bit's position in the set is the value of its PadButton.
    for (size_t i = 0; i < buttons.size(); ++i)
        if (buttons[i]) out.emplace(padButtonName(PadButton(i)));
    return out;
}

struct Pads : test::PumpFixture {
    void SetUp() override {
        PumpFixture::SetUp();
        // Without a pump, frame() would dereference null.
        if (HasFatalFailure()) return;
        frame();  // whatever an earlier test left in SDL's queue
    }
    // Finds a pad by instance id, or gives null when it is not connected, so tests assert on it
    // before use. The pointer leads into the list inside the InputState, which is why it is
    // fetched again after each frame and not kept.
    const Gamepad* pad(int id) const {
        for (const Gamepad& g : in.pads())
            if (g.id == id) return &g;
        return nullptr;
    }
};

TEST_F(Pads, APluggedInPadConnectsByNameAndPullingItOutDropsWhatItHeld) {
    // A local of the test body, so it is detached before the fixture's pump is destroyed.
    VirtualPad vp("lab pad");
    frame();
    ASSERT_EQ(in.pads().size(), 1u);
    EXPECT_EQ(in.pads()[0].id, vp.id());
    EXPECT_EQ(in.pads()[0].name, "lab pad");

    vp.button(SDL_CONTROLLER_BUTTON_A, true);
    vp.axis(SDL_CONTROLLER_AXIS_LEFTX, SDL_JOYSTICK_AXIS_MAX);
    vp.axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, SDL_JOYSTICK_AXIS_MAX);
    frame();
    EXPECT_TRUE(in.padDown("A"));
    EXPECT_FLOAT_EQ(in.padAxis(PadAxis::LeftX), 1.f);

    // Pulled out with A, the stick and the trigger still held: no release was sent, so the pad's
    // removal alone must clear them.
    vp.unplug();
    frame();
    EXPECT_TRUE(in.pads().empty());
    EXPECT_FALSE(in.padDown("A"));
    EXPECT_EQ(in.padAxis(PadAxis::LeftX), 0.f);
    EXPECT_EQ(in.padAxis(PadAxis::RightTrigger), 0.f);
}

TEST_F(Pads, EveryButtonGoesDownIsHeldAndComesUpFrameByFrame) {
    VirtualPad vp("lab pad");
    frame();
    const struct {
        SDL_GameControllerButton button;
        const char* name;
    } cases[] = {
        {SDL_CONTROLLER_BUTTON_A, "A"},
        {SDL_CONTROLLER_BUTTON_B, "B"},
        {SDL_CONTROLLER_BUTTON_X, "X"},
        {SDL_CONTROLLER_BUTTON_Y, "Y"},
        {SDL_CONTROLLER_BUTTON_BACK, "Back"},
        {SDL_CONTROLLER_BUTTON_START, "Start"},
        {SDL_CONTROLLER_BUTTON_LEFTSTICK, "LeftStick"},
        {SDL_CONTROLLER_BUTTON_RIGHTSTICK, "RightStick"},
        {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, "LeftShoulder"},
        {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, "RightShoulder"},
        {SDL_CONTROLLER_BUTTON_DPAD_UP, "DPadUp"},
        {SDL_CONTROLLER_BUTTON_DPAD_DOWN, "DPadDown"},
        {SDL_CONTROLLER_BUTTON_DPAD_LEFT, "DPadLeft"},
        {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, "DPadRight"},
    };
    // Not Guide: SDL holds its release back a quarter of a second of real time (some pads send press and
    // release at once), and these tests drive no real time.
    using Names = std::unordered_set<std::string>;
    // One pad runs through all rows, and comparing whole sets shows a button that also sets
    // another one. Each row lets go at its end, or its button would turn up in the next row's
    // sets.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Names just{c.name};
        vp.button(c.button, true);
        frame();
        ASSERT_NE(pad(vp.id()), nullptr);
        EXPECT_EQ(names(pad(vp.id())->down), just);
        EXPECT_EQ(names(pad(vp.id())->pressed), just);
        EXPECT_EQ(names(pad(vp.id())->released), Names{});
        frame();
        EXPECT_EQ(names(pad(vp.id())->down), just) << "held";
        EXPECT_EQ(names(pad(vp.id())->pressed), Names{}) << "a held button is pressed once";
        vp.button(c.button, false);
        frame();
        EXPECT_EQ(names(pad(vp.id())->down), Names{});
        EXPECT_EQ(names(pad(vp.id())->released), just);
        // One more frame, to see the release edge gone before the next button is tried.
        frame();
        EXPECT_EQ(names(pad(vp.id())->released), Names{});
    }
}

TEST_F(Pads, TheDPadOfAPadWithAHatGivesTheSameButtons) {
    VirtualPad vp("hat pad", VirtualPad::DPad::Hat);
    frame();
    ASSERT_NE(pad(vp.id()), nullptr);
    using Names = std::unordered_set<std::string>;
    // Each row starts from the hat position of the row before, and the edges are the difference.
    // From up to right-up, DPadUp stays down and only DPadRight is pressed; from right to
    // left-down, two buttons are pressed and DPadRight is released in a single frame.
    const struct {
        Uint8 hat;
        Names down, pressed, released;
    } steps[] = {
        {SDL_HAT_UP, {"DPadUp"}, {"DPadUp"}, {}},
        {SDL_HAT_RIGHTUP, {"DPadUp", "DPadRight"}, {"DPadRight"}, {}},
        {SDL_HAT_RIGHT, {"DPadRight"}, {}, {"DPadUp"}},
        {SDL_HAT_LEFTDOWN, {"DPadLeft", "DPadDown"}, {"DPadLeft", "DPadDown"}, {"DPadRight"}},
        {SDL_HAT_CENTERED, {}, {}, {"DPadLeft", "DPadDown"}},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE("hat " + std::to_string(s.hat));
        vp.hat(s.hat);
        frame();
        EXPECT_EQ(names(pad(vp.id())->down), s.down);
        EXPECT_EQ(names(pad(vp.id())->pressed), s.pressed);
        EXPECT_EQ(names(pad(vp.id())->released), s.released);
    }
}

TEST_F(Pads, SticksSpanMinusOneToOneAndTriggersZeroToOne) {
    VirtualPad vp("lab pad");
    frame();
    // Sticks divide the raw value by about 32767, so 16384 gives 0.50002, which is why the
    // comparison has a tolerance. For triggers SDL first maps the range: raw 0 becomes about 16384
    // of 32767, thus 0.5, and the raw minimum becomes 0.
    const struct {
        SDL_GameControllerAxis sdl;
        Sint16 raw;
        PadAxis axis;
        float expected;
    } cases[] = {
        {SDL_CONTROLLER_AXIS_LEFTX, SDL_JOYSTICK_AXIS_MIN, PadAxis::LeftX, -1.f},
        {SDL_CONTROLLER_AXIS_LEFTX, SDL_JOYSTICK_AXIS_MAX, PadAxis::LeftX, 1.f},
        {SDL_CONTROLLER_AXIS_LEFTX, 16384, PadAxis::LeftX, 0.5f},
        {SDL_CONTROLLER_AXIS_LEFTX, 0, PadAxis::LeftX, 0.f},
        {SDL_CONTROLLER_AXIS_LEFTY, SDL_JOYSTICK_AXIS_MAX, PadAxis::LeftY, 1.f},  // pushed towards the player
        {SDL_CONTROLLER_AXIS_LEFTY, -16384, PadAxis::LeftY, -0.5f},
        {SDL_CONTROLLER_AXIS_RIGHTX, SDL_JOYSTICK_AXIS_MIN, PadAxis::RightX, -1.f},
        {SDL_CONTROLLER_AXIS_RIGHTY, SDL_JOYSTICK_AXIS_MAX, PadAxis::RightY, 1.f},
        {SDL_CONTROLLER_AXIS_TRIGGERLEFT, SDL_JOYSTICK_AXIS_MAX, PadAxis::LeftTrigger, 1.f},
        {SDL_CONTROLLER_AXIS_TRIGGERLEFT, 0, PadAxis::LeftTrigger, 0.5f},
        {SDL_CONTROLLER_AXIS_TRIGGERLEFT, SDL_JOYSTICK_AXIS_MIN, PadAxis::LeftTrigger, 0.f},
        {SDL_CONTROLLER_AXIS_TRIGGERRIGHT, SDL_JOYSTICK_AXIS_MAX, PadAxis::RightTrigger, 1.f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(padAxisName(c.axis)) + " raw " + std::to_string(c.raw));
        vp.axis(c.sdl, c.raw);
        frame();
        ASSERT_NE(pad(vp.id()), nullptr);
        EXPECT_NEAR(pad(vp.id())->axes[size_t(c.axis)], c.expected, 1e-3f);
        // The axes not being moved must stay at rest, which would show two of them swapped or
        // mixed.
        for (size_t a = 0; a < size_t(PadAxis::Count); ++a) {
            if (a == size_t(c.axis)) continue;
            EXPECT_NEAR(pad(vp.id())->axes[a], 0.f, 1e-3f) << padAxisName(PadAxis(a));
        }
        // Puts the axis back to its own rest, or the next row would find it moved. SDL numbers the
        // two triggers after the four stick axes, so the comparison picks them out: they rest at
        // the raw minimum, sticks at 0.
        vp.axis(c.sdl, c.sdl >= SDL_CONTROLLER_AXIS_TRIGGERLEFT ? SDL_JOYSTICK_AXIS_MIN : Sint16(0));
        frame();
    }
}

TEST_F(Pads, BIsTheBackKeyForOneFrameAndDrivingReadsThePad) {
    VirtualPad vp("lab pad");
    frame();
    const InputBindings bindings = drivingBindings();
    // A is held from here to the end of the test, where it must still drive the handbrake.
    vp.button(SDL_CONTROLLER_BUTTON_A, true);
    frame();
    EXPECT_FALSE(in.backPressed()) << "A is not back";
    vp.button(SDL_CONTROLLER_BUTTON_B, true);
    frame();
    EXPECT_TRUE(in.backPressed());
    // No event in between: B is still held, but its press edge has passed.
    frame();
    EXPECT_FALSE(in.backPressed()) << "held, B goes back only once";

    vp.axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, SDL_JOYSTICK_AXIS_MAX);
    vp.axis(SDL_CONTROLLER_AXIS_LEFTX, -16384);
    vp.button(SDL_CONTROLLER_BUTTON_DPAD_UP, true);
    frame();
    EXPECT_FLOAT_EQ(bindings.value(in, "throttle"), 1.f);
    EXPECT_EQ(bindings.value(in, "brake"), 0.f) << "the resting trigger brakes nothing";
    // Half left is well past the dead zone, but the zone takes its share, so the value lies below
    // 0.5. The bound leaves room for that.
    EXPECT_GT(bindings.value(in, "steerLeft"), 0.3f);
    EXPECT_EQ(bindings.value(in, "steerRight"), 0.f);
    // The D-pad went down in this very frame, so the press edge of the action is there to see.
    EXPECT_TRUE(bindings.pressed(in, "raise"));
    EXPECT_TRUE(bindings.down(in, "handbrake")) << "A still held";
}

TEST_F(Pads, TwoPadsKeepTheirOwnStateAndOneLeavingLeavesTheOther) {
    VirtualPad first("first pad"), second("second pad");
    frame();
    ASSERT_EQ(in.pads().size(), 2u);
    first.button(SDL_CONTROLLER_BUTTON_X, true);
    // Raw -8192 is about -0.25, a weaker push than the other pad's 1, so it must not win or be
    // added when both pads are read as one below.
    first.axis(SDL_CONTROLLER_AXIS_LEFTX, -8192);
    second.axis(SDL_CONTROLLER_AXIS_LEFTX, SDL_JOYSTICK_AXIS_MAX);
    frame();
    ASSERT_NE(pad(first.id()), nullptr);
    ASSERT_NE(pad(second.id()), nullptr);
    EXPECT_EQ(pad(first.id())->name, "first pad");
    EXPECT_TRUE(names(pad(first.id())->down).count("X"));
    EXPECT_FALSE(names(pad(second.id())->down).count("X"));
    EXPECT_FLOAT_EQ(in.padAxis(PadAxis::LeftX), 1.f) << "the pad pushed furthest";

    // The first pad leaves with X held; the second must keep its id, and X must not linger in the
    // combined state.
    first.unplug();
    frame();
    ASSERT_EQ(in.pads().size(), 1u);
    EXPECT_EQ(in.pads()[0].id, second.id());
    EXPECT_FALSE(in.padDown("X"));
    second.button(SDL_CONTROLLER_BUTTON_Y, true);
    frame();
    EXPECT_TRUE(in.padPressed("Y")) << "the remaining pad still reads after the first left";
}

TEST_F(Pads, APadPluggedInAgainIsANewPadWithNothingHeld) {
    // Held by pointer so that the pad can be destroyed in the middle of the test.
    auto vp = std::make_unique<VirtualPad>("lab pad");
    frame();
    vp->button(SDL_CONTROLLER_BUTTON_A, true);
    frame();
    // The destructor unplugs the pad while A is held.
    vp.reset();
    frame();
    // The same name again, but SDL gives each attached device a new instance id, so nothing ties
    // it to the old pad.
    VirtualPad again("lab pad");
    frame();
    ASSERT_EQ(in.pads().size(), 1u);
    EXPECT_EQ(in.pads()[0].id, again.id());
    EXPECT_FALSE(in.padDown("A"));
    // Were A still taken as held from before, this would make no press edge.
    again.button(SDL_CONTROLLER_BUTTON_A, true);
    frame();
    EXPECT_TRUE(in.padPressed("A"));
}

// A pad that is in before the game starts: the pump's start announces it, once.
TEST_F(Pads, ARumbleShakesEveryPadAndSaysSoOnlyWhenOneCould) {
    EXPECT_FALSE(pump->rumble()) << "no pad, no rumble: the device logs its line instead";
    VirtualPad first("lab pad"), second("second pad");
    frame();
    EXPECT_TRUE(pump->rumble());
    // No frame is needed before counting: SDL calls the driver's rumble callback within the rumble
    // call itself.
    EXPECT_EQ(first.rumbles(), 1);
    EXPECT_EQ(second.rumbles(), 1);
    first.unplug();
    second.unplug();
    // The pump learns of the removals when it polls, so rumble is asked after a frame.
    frame();
    EXPECT_FALSE(pump->rumble());
}

// A plain TEST, because the fixture would have created its pump before the pad could be attached.
TEST(PadsAtStart, APadAlreadyPluggedInConnectsOnce) {
    // Starts SDL's joysticks ahead of the pump, since a virtual pad cannot be attached without
    // them. SDL counts the starts of a subsystem, so this one also keeps it running until the
    // matching quit at the end.
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_JOYSTICK), 0) << SDL_GetError();
    {
        // The inner block destroys the pump first and then the pad, while the joysticks are still
        // running; after the quit, SDL could no longer detach it.
        VirtualPad vp("early pad");
        auto created = SdlInputPump::create();
        ASSERT_TRUE(created) << created.error();
        auto pump = std::move(*created);
        InputState in;
        // Several polls, so that a second announcement arriving late would be caught as well.
        for (int i = 0; i < 3; ++i) {
            in.beginFrame();
            pump->poll(in, {1, 1});
        }
        ASSERT_EQ(in.pads().size(), 1u);
        EXPECT_EQ(in.pads()[0].name, "early pad");
        // A press that arrives shows that the pump has opened the early pad and not merely listed
        // it.
        vp.button(SDL_CONTROLLER_BUTTON_START, true);
        in.beginFrame();
        pump->poll(in, {1, 1});
        EXPECT_TRUE(in.padPressed("Start"));
    }
    SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
}

}  // namespace
}  // namespace rw

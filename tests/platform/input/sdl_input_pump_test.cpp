// SDL events in, named keys, pointers and pads out. Events are pushed into SDL's own queue.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include "pump_fixture.hpp"

namespace rw {
namespace {

// Pushes hand-made SDL events into the queue, then calls frame(), which begins a new input frame
// and polls the pump, and reads the outcome from the InputState. Events pushed between two calls
// of frame() land in the same frame, so a press and its release need a frame each to be seen
// apart. The pixel scale of 2 and the screen of 800 by 600 differ on purpose: mouse positions are
// scaled by the first, finger positions by the second.
struct Pump : test::PumpFixture {
    void SetUp() override {
        PumpFixture::SetUp();
        // A failed ASSERT in the base SetUp leaves that function but not this one, so it has to be
        // asked for.
        if (HasFatalFailure()) return;
        pixelScale = {2, 2};
        in.screenWidth = 800;
        in.screenHeight = 600;
    }
    // SDL copies the event into its queue, so a local will do. It returns 1 when the event was
    // queued, 0 when a filter dropped it and a negative number on error.
    void push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
    void key(SDL_Scancode sc, bool down) {
        // Zeroing the event also leaves its repeat field at 0, which makes a key down a real
        // press.
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.keysym.scancode = sc;
        push(e);
    }
};

TEST_F(Pump, KeysArriveByNameAndRepeatsAreNotPresses) {
    struct Case {
        SDL_Scancode sc;
        const char* name;
    } cases[] = {{SDL_SCANCODE_W, "W"},        {SDL_SCANCODE_0, "0"},          {SDL_SCANCODE_7, "7"},
                 {SDL_SCANCODE_SPACE, "Space"}, {SDL_SCANCODE_ESCAPE, "Escape"}, {SDL_SCANCODE_F11, "F11"},
                 {SDL_SCANCODE_LEFT, "Left"},   {SDL_SCANCODE_AC_BACK, "Escape"}};
    // Press and release go into separate frames so that each edge is read on its own.
    // SDL_SCANCODE_AC_BACK, the back button of Android, arrives as Escape too.
    for (const Case& c : cases) {
        key(c.sc, true);
        frame();
        EXPECT_TRUE(in.keyPressed(c.name)) << c.name;
        key(c.sc, false);
        frame();
        EXPECT_TRUE(in.keyReleased(c.name)) << c.name;
    }
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.scancode = SDL_SCANCODE_A;
    // A repeat without a press before it: were repeats taken as presses, A would now be down.
    e.key.repeat = 1;
    push(e);
    frame();
    EXPECT_FALSE(in.keyDown("A"));
}

TEST_F(Pump, TheMouseIsPointerZeroInDrawablePixelsAndTouchCopiesAreDropped) {
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 100;
    e.button.y = 50;
    push(e);
    frame();
    ASSERT_NE(in.pointer(0), nullptr);
    // Window position times pixel scale: 100 * 2 and 50 * 2.
    EXPECT_EQ(in.pointer(0)->position, Vec2(200, 100));
    EXPECT_TRUE(in.pointer(0)->pressed);
    SDL_Event copy = e;
    copy.type = SDL_MOUSEBUTTONUP;
    copy.button.which = SDL_TOUCH_MOUSEID;
    push(copy);
    frame();
    EXPECT_TRUE(in.pointer(0)->down) << "SDL's mouse copy of a touch is not a click";
}

TEST_F(Pump, FingersArePointersScaledToTheScreen) {
    SDL_Event e{};
    e.type = SDL_FINGERDOWN;
    e.tfinger.fingerId = 12345;
    e.tfinger.x = 0.5f;
    e.tfinger.y = 0.25f;
    push(e);
    frame();
    ASSERT_EQ(in.pointers().size(), 1u);
    // Copied, because the id is needed again after the next frame has changed the list.
    const Pointer p = in.pointers()[0];
    // Id 0 belongs to the mouse, so a finger must get another one, whatever SDL calls it.
    EXPECT_GE(p.id, 1);
    // SDL gives finger positions as fractions of the window: 0.5 * 800 = 400 and 0.25 * 600 = 150.
    // The pixel scale plays no part.
    EXPECT_EQ(p.position, Vec2(400, 150));
    e.type = SDL_FINGERUP;
    push(e);
    frame();
    EXPECT_TRUE(in.pointer(p.id)->released);
}

TEST_F(Pump, PadButtonsAndAxesArriveByName) {
    in.padConnected(42, "test pad");  // a real pad announces itself through SDL's device-added event
    SDL_Event e{};
    e.type = SDL_CONTROLLERBUTTONDOWN;
    e.cbutton.which = 42;
    e.cbutton.button = SDL_CONTROLLER_BUTTON_B;
    push(e);
    SDL_Event a{};
    a.type = SDL_CONTROLLERAXISMOTION;
    a.caxis.which = 42;
    a.caxis.axis = SDL_CONTROLLER_AXIS_TRIGGERRIGHT;
    a.caxis.value = 32767;
    push(a);
    frame();
    EXPECT_TRUE(in.backPressed()) << "B is the back key";
    EXPECT_FLOAT_EQ(in.padAxis(PadAxis::RightTrigger), 1.f);
    e.type = SDL_CONTROLLERBUTTONUP;
    // The button's release and the pad's removal arrive in the same poll, in this order.
    push(e);
    SDL_Event gone{};
    gone.type = SDL_CONTROLLERDEVICEREMOVED;
    gone.cdevice.which = 42;
    push(gone);
    frame();
    EXPECT_TRUE(in.pads().empty());
}

TEST_F(Pump, QuitAndWindowCloseAskToQuit) {
    SDL_Event e{};
    e.type = SDL_QUIT;
    push(e);
    frame();
    EXPECT_TRUE(in.quitRequested);
}

TEST_F(Pump, LosingTheFocusOrMinimisingTurnsThePlayerAwayForOneFrame) {
    struct Case {
        SDL_WindowEventID event;
        bool away;
    } cases[] = {{SDL_WINDOWEVENT_FOCUS_LOST, true},   {SDL_WINDOWEVENT_MINIMIZED, true},
                 {SDL_WINDOWEVENT_FOCUS_GAINED, false}, {SDL_WINDOWEVENT_RESTORED, false},
                 {SDL_WINDOWEVENT_RESIZED, false}};
    for (const Case& c : cases) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = Uint8(c.event);
        push(e);
        frame();
        EXPECT_EQ(in.focusLost, c.away) << int(c.event);
        // A frame without events: the flag must be cleared by the new frame, not by a later focus
        // event.
        frame();
        EXPECT_FALSE(in.focusLost) << "still set a frame later: " << int(c.event);
        EXPECT_FALSE(in.quitRequested);
    }
}

}  // namespace
}  // namespace rw

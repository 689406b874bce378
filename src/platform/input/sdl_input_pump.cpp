/*
 * Drains SDL's event queue into an InputState, translating SDL's scancodes, buttons and axes into
 * the engine's own ids on the way. create starts the SDL subsystems, poll then runs once the
 * state's beginFrame is done, and the destructor closes the pads and stops SDL again. Between
 * polls the pump remembers the open controllers and the pointer id given to each finger still
 * touching. Mouse and fingers end up in the same pointer calls, differing only in id and in how
 * their coordinates are scaled.
 */
#include "platform/input/sdl_input_pump.hpp"

#include <SDL2/SDL.h>

#include <optional>
#include <unordered_map>

namespace rw {

namespace {
// Ranges that run in the same order on both sides are mapped by offset, the rest one by one. A
// scancode with no Key gives nullopt, and poll drops the event.
std::optional<Key> keyOf(SDL_Scancode sc) {
    // physical key positions, so WASD driving works on every layout
    if (sc >= SDL_SCANCODE_A && sc <= SDL_SCANCODE_Z) return Key(size_t(Key::A) + (sc - SDL_SCANCODE_A));
    // SDL places 0 after 9 while Key starts with Digit0, so 0 needs its own line. Scancode 3 is 2
    // past SDL_SCANCODE_1 and gives Digit1 + 2, which is Digit3.
    if (sc >= SDL_SCANCODE_1 && sc <= SDL_SCANCODE_9) return Key(size_t(Key::Digit1) + (sc - SDL_SCANCODE_1));
    if (sc == SDL_SCANCODE_0) return Key::Digit0;
    if (sc >= SDL_SCANCODE_F1 && sc <= SDL_SCANCODE_F12) return Key(size_t(Key::F1) + (sc - SDL_SCANCODE_F1));
    switch (sc) {
        case SDL_SCANCODE_SPACE: return Key::Space;
        case SDL_SCANCODE_RETURN: return Key::Return;
        case SDL_SCANCODE_ESCAPE: return Key::Escape;
        case SDL_SCANCODE_AC_BACK: return Key::Escape;  // the phone's back key
        case SDL_SCANCODE_TAB: return Key::Tab;
        case SDL_SCANCODE_BACKSPACE: return Key::Backspace;
        case SDL_SCANCODE_UP: return Key::Up;
        case SDL_SCANCODE_DOWN: return Key::Down;
        case SDL_SCANCODE_LEFT: return Key::Left;
        case SDL_SCANCODE_RIGHT: return Key::Right;
        case SDL_SCANCODE_LSHIFT: return Key::LeftShift;
        case SDL_SCANCODE_RSHIFT: return Key::RightShift;
        case SDL_SCANCODE_LCTRL: return Key::LeftCtrl;
        case SDL_SCANCODE_RCTRL: return Key::RightCtrl;
        case SDL_SCANCODE_LALT: return Key::LeftAlt;
        case SDL_SCANCODE_RALT: return Key::RightAlt;
        default: return std::nullopt;
    }
}

// Mapped by name, not by number, because the two enums differ in order: SDL has Guide before
// Start, PadButton has it after.
std::optional<PadButton> buttonOf(Uint8 b) {
    switch (b) {
        case SDL_CONTROLLER_BUTTON_A: return PadButton::A;
        case SDL_CONTROLLER_BUTTON_B: return PadButton::B;
        case SDL_CONTROLLER_BUTTON_X: return PadButton::X;
        case SDL_CONTROLLER_BUTTON_Y: return PadButton::Y;
        case SDL_CONTROLLER_BUTTON_BACK: return PadButton::Back;
        case SDL_CONTROLLER_BUTTON_GUIDE: return PadButton::Guide;
        case SDL_CONTROLLER_BUTTON_START: return PadButton::Start;
        case SDL_CONTROLLER_BUTTON_LEFTSTICK: return PadButton::LeftStick;
        case SDL_CONTROLLER_BUTTON_RIGHTSTICK: return PadButton::RightStick;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return PadButton::LeftShoulder;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return PadButton::RightShoulder;
        case SDL_CONTROLLER_BUTTON_DPAD_UP: return PadButton::DPadUp;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return PadButton::DPadDown;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return PadButton::DPadLeft;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return PadButton::DPadRight;
        default: return std::nullopt;
    }
}

// Leaves out untouched when it returns false, so the caller must test the result before reading
// it.
bool axisOf(Uint8 a, PadAxis& out) {
    switch (a) {
        case SDL_CONTROLLER_AXIS_LEFTX: out = PadAxis::LeftX; return true;
        case SDL_CONTROLLER_AXIS_LEFTY: out = PadAxis::LeftY; return true;
        case SDL_CONTROLLER_AXIS_RIGHTX: out = PadAxis::RightX; return true;
        case SDL_CONTROLLER_AXIS_RIGHTY: out = PadAxis::RightY; return true;
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT: out = PadAxis::LeftTrigger; return true;
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: out = PadAxis::RightTrigger; return true;
        default: return false;
    }
}
}  // namespace

struct SdlInputPump::Impl {
    // Controllers opened by poll, keyed by instance id. Each entry holds one open that must be
    // matched by one SDL_GameControllerClose, on removal or in the destructor.
    std::unordered_map<SDL_JoystickID, SDL_GameController*> controllers;
    // SDL's finger id to our pointer id, only while the finger is down.
    std::unordered_map<SDL_FingerID, int> fingers;
    // Starts at 1 because pointer 0 is the mouse.
    int nextFinger = 1;
};

SdlInputPump::SdlInputPump() : m_impl(std::make_unique<Impl>()) {}

Result<std::unique_ptr<SdlInputPump>> SdlInputPump::create() {
    // Events are required, so a failure here ends create before a pump exists and the destructor
    // has nothing to undo.
    if (SDL_InitSubSystem(SDL_INIT_EVENTS) != 0) return Failure{std::string("cannot start SDL events: ") + SDL_GetError()};
    // Without a controller subsystem (no udev, say) the keyboard and mouse still work.
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
    // The constructor is private, which std::make_unique could not reach.
    return std::unique_ptr<SdlInputPump>(new SdlInputPump());
}

bool SdlInputPump::rumble() {
    constexpr Uint16 strength = 0xC000;
    constexpr Uint32 milliseconds = 200;
    bool any = false;
    // The rumble call stands left of the || so that it runs for every pad; with any first, the
    // loop would stop rumbling after the first success.
    for (auto& [id, gc] : m_impl->controllers)
        any = SDL_GameControllerRumble(gc, strength, strength, milliseconds) == 0 || any;
    return any;
}

SdlInputPump::~SdlInputPump() {
    // Pads are closed while their subsystem is still running. The check below covers a controller
    // subsystem that never started, which create tolerates.
    for (auto& [id, gc] : m_impl->controllers) SDL_GameControllerClose(gc);
    if (SDL_WasInit(SDL_INIT_GAMECONTROLLER)) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

void SdlInputPump::poll(InputState& state, Vec2 scale) {
    SDL_Event e;
    // Read once per poll, so the state's screen size must be set beforehand; at 0 by 0 every touch
    // would land in the corner.
    const Vec2 screen(float(state.screenWidth), float(state.screenHeight));
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT: state.quitRequested = true; break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_CLOSE) state.quitRequested = true;
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST || e.window.event == SDL_WINDOWEVENT_MINIMIZED)
                    state.focusLost = true;
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                // A held key makes SDL send more key-down events; they are no new presses.
                if (e.key.repeat) break;
                if (auto key = keyOf(e.key.keysym.scancode)) state.setKey(*key, e.type == SDL_KEYDOWN);
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                // touches come as finger events; SDL's mouse copies of them would count twice
                if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
                if (e.type == SDL_MOUSEBUTTONDOWN)
                    state.pointerDown(0, Vec2(float(e.button.x), float(e.button.y)) * scale);
                else
                    state.pointerUp(0, Vec2(float(e.button.x), float(e.button.y)) * scale);
                break;
            case SDL_MOUSEMOTION:
                // Left out for the same reason as the copied clicks above: the finger events
                // already move that pointer.
                if (e.motion.which == SDL_TOUCH_MOUSEID) break;
                state.pointerMove(0, Vec2(float(e.motion.x), float(e.motion.y)) * scale);
                break;
            case SDL_MOUSEWHEEL: state.addWheel(float(e.wheel.y)); break;
            case SDL_FINGERDOWN: {
                // Each touch gets a fresh id, since a lifted pointer stays in the state until the
                // next beginFrame. Two quick taps within one frame thus become pointers 1 and 2
                // instead of merging.
                const int id = m_impl->nextFinger++;
                m_impl->fingers[e.tfinger.fingerId] = id;
                // Finger coordinates run from 0 to 1 across the window: x 0.5 on a 1920 pixel wide
                // screen is 960.
                state.pointerDown(id, Vec2(e.tfinger.x, e.tfinger.y) * screen);
                break;
            }
            case SDL_FINGERMOTION:
                // Motion of a finger whose down was not seen has no pointer id and is ignored.
                if (auto it = m_impl->fingers.find(e.tfinger.fingerId); it != m_impl->fingers.end())
                    state.pointerMove(it->second, Vec2(e.tfinger.x, e.tfinger.y) * screen);
                break;
            case SDL_FINGERUP:
                if (auto it = m_impl->fingers.find(e.tfinger.fingerId); it != m_impl->fingers.end()) {
                    state.pointerUp(it->second, Vec2(e.tfinger.x, e.tfinger.y) * screen);
                    // Erased last, because it->second is still needed for the call above.
                    m_impl->fingers.erase(it);
                }
                break;
            case SDL_CONTROLLERDEVICEADDED:
                // In the added event, which is a device index; in the removed, button and axis
                // events it is the instance id. The id is therefore fetched from the opened pad
                // and used as the key everywhere else.
                if (SDL_GameController* gc = SDL_GameControllerOpen(e.cdevice.which)) {
                    const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(gc));
                    if (m_impl->controllers.count(id)) {
                        // The repeated open only raised SDL's reference count, so this close
                        // leaves the pad in the map usable.
                        SDL_GameControllerClose(gc);  // already open: SDL reports pads present at start twice
                        break;
                    }
                    m_impl->controllers[id] = gc;
                    const char* name = SDL_GameControllerName(gc);
                    // SDL may know no name and return null, which must not reach std::string.
                    state.padConnected(int(id), name ? name : "gamepad");
                }
                break;
            case SDL_CONTROLLERDEVICEREMOVED:
                if (auto it = m_impl->controllers.find(e.cdevice.which); it != m_impl->controllers.end()) {
                    // Closed before the entry goes, as the map holds the only pointer kept to it.
                    SDL_GameControllerClose(it->second);
                    m_impl->controllers.erase(it);
                }
                state.padDisconnected(int(e.cdevice.which));
                break;
            case SDL_CONTROLLERBUTTONDOWN:
            case SDL_CONTROLLERBUTTONUP:
                if (auto button = buttonOf(e.cbutton.button))
                    state.setPadButton(int(e.cbutton.which), *button, e.type == SDL_CONTROLLERBUTTONDOWN);
                break;
            case SDL_CONTROLLERAXISMOTION: {
                PadAxis axis;
                // Full deflection, 32767, becomes 1. The lowest raw value, -32768, comes out just
                // below -1, and setPadAxis clamps it.
                if (axisOf(e.caxis.axis, axis)) state.setPadAxis(int(e.caxis.which), axis, float(e.caxis.value) / 32767.f);
                break;
            }
            default: break;
        }
    }
}

}  // namespace rw

#include "platform/input/sdl_input_pump.hpp"

#include <SDL2/SDL.h>

#include <unordered_map>

namespace rw {

namespace {
std::string keyName(SDL_Scancode sc) {
    // physical key positions, so WASD driving works on every layout
    if (sc >= SDL_SCANCODE_A && sc <= SDL_SCANCODE_Z) return std::string(1, char('A' + (sc - SDL_SCANCODE_A)));
    if (sc >= SDL_SCANCODE_1 && sc <= SDL_SCANCODE_9) return std::string(1, char('1' + (sc - SDL_SCANCODE_1)));
    if (sc == SDL_SCANCODE_0) return "0";
    if (sc >= SDL_SCANCODE_F1 && sc <= SDL_SCANCODE_F12) return "F" + std::to_string(1 + (sc - SDL_SCANCODE_F1));
    switch (sc) {
        case SDL_SCANCODE_SPACE: return "Space";
        case SDL_SCANCODE_RETURN: return "Return";
        case SDL_SCANCODE_ESCAPE: return "Escape";
        case SDL_SCANCODE_AC_BACK: return "Escape";  // the phone's back key
        case SDL_SCANCODE_TAB: return "Tab";
        case SDL_SCANCODE_BACKSPACE: return "Backspace";
        case SDL_SCANCODE_UP: return "Up";
        case SDL_SCANCODE_DOWN: return "Down";
        case SDL_SCANCODE_LEFT: return "Left";
        case SDL_SCANCODE_RIGHT: return "Right";
        case SDL_SCANCODE_LSHIFT: return "LeftShift";
        case SDL_SCANCODE_RSHIFT: return "RightShift";
        case SDL_SCANCODE_LCTRL: return "LeftCtrl";
        case SDL_SCANCODE_RCTRL: return "RightCtrl";
        case SDL_SCANCODE_LALT: return "LeftAlt";
        case SDL_SCANCODE_RALT: return "RightAlt";
        default: return {};
    }
}

const char* buttonName(Uint8 b) {
    switch (b) {
        case SDL_CONTROLLER_BUTTON_A: return "A";
        case SDL_CONTROLLER_BUTTON_B: return "B";
        case SDL_CONTROLLER_BUTTON_X: return "X";
        case SDL_CONTROLLER_BUTTON_Y: return "Y";
        case SDL_CONTROLLER_BUTTON_BACK: return "Back";
        case SDL_CONTROLLER_BUTTON_GUIDE: return "Guide";
        case SDL_CONTROLLER_BUTTON_START: return "Start";
        case SDL_CONTROLLER_BUTTON_LEFTSTICK: return "LeftStick";
        case SDL_CONTROLLER_BUTTON_RIGHTSTICK: return "RightStick";
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return "LeftShoulder";
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return "RightShoulder";
        case SDL_CONTROLLER_BUTTON_DPAD_UP: return "DPadUp";
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return "DPadDown";
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return "DPadLeft";
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return "DPadRight";
        default: return nullptr;
    }
}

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
    std::unordered_map<SDL_JoystickID, SDL_GameController*> controllers;
    std::unordered_map<SDL_FingerID, int> fingers;
    int nextFinger = 1;
};

SdlInputPump::SdlInputPump() : m_impl(std::make_unique<Impl>()) {}

Result<std::unique_ptr<SdlInputPump>> SdlInputPump::create() {
    if (SDL_InitSubSystem(SDL_INIT_EVENTS) != 0) return Failure{std::string("cannot start SDL events: ") + SDL_GetError()};
    // Without a controller subsystem (no udev, say) the keyboard and mouse still work.
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
    return std::unique_ptr<SdlInputPump>(new SdlInputPump());
}

bool SdlInputPump::rumble() {
    constexpr Uint16 strength = 0xC000;
    constexpr Uint32 milliseconds = 200;
    bool any = false;
    for (auto& [id, gc] : m_impl->controllers)
        any = SDL_GameControllerRumble(gc, strength, strength, milliseconds) == 0 || any;
    return any;
}

SdlInputPump::~SdlInputPump() {
    for (auto& [id, gc] : m_impl->controllers) SDL_GameControllerClose(gc);
    if (SDL_WasInit(SDL_INIT_GAMECONTROLLER)) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

void SdlInputPump::poll(InputState& state, Vec2 scale) {
    SDL_Event e;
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
                if (e.key.repeat) break;
                if (std::string name = keyName(e.key.keysym.scancode); !name.empty())
                    state.setKey(name, e.type == SDL_KEYDOWN);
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
                if (e.motion.which == SDL_TOUCH_MOUSEID) break;
                state.pointerMove(0, Vec2(float(e.motion.x), float(e.motion.y)) * scale);
                break;
            case SDL_MOUSEWHEEL: state.addWheel(float(e.wheel.y)); break;
            case SDL_FINGERDOWN: {
                const int id = m_impl->nextFinger++;
                m_impl->fingers[e.tfinger.fingerId] = id;
                state.pointerDown(id, Vec2(e.tfinger.x, e.tfinger.y) * screen);
                break;
            }
            case SDL_FINGERMOTION:
                if (auto it = m_impl->fingers.find(e.tfinger.fingerId); it != m_impl->fingers.end())
                    state.pointerMove(it->second, Vec2(e.tfinger.x, e.tfinger.y) * screen);
                break;
            case SDL_FINGERUP:
                if (auto it = m_impl->fingers.find(e.tfinger.fingerId); it != m_impl->fingers.end()) {
                    state.pointerUp(it->second, Vec2(e.tfinger.x, e.tfinger.y) * screen);
                    m_impl->fingers.erase(it);
                }
                break;
            case SDL_CONTROLLERDEVICEADDED:
                if (SDL_GameController* gc = SDL_GameControllerOpen(e.cdevice.which)) {
                    const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(gc));
                    if (m_impl->controllers.count(id)) {
                        SDL_GameControllerClose(gc);  // already open: SDL reports pads present at start twice
                        break;
                    }
                    m_impl->controllers[id] = gc;
                    const char* name = SDL_GameControllerName(gc);
                    state.padConnected(int(id), name ? name : "gamepad");
                }
                break;
            case SDL_CONTROLLERDEVICEREMOVED:
                if (auto it = m_impl->controllers.find(e.cdevice.which); it != m_impl->controllers.end()) {
                    SDL_GameControllerClose(it->second);
                    m_impl->controllers.erase(it);
                }
                state.padDisconnected(int(e.cdevice.which));
                break;
            case SDL_CONTROLLERBUTTONDOWN:
            case SDL_CONTROLLERBUTTONUP:
                if (const char* name = buttonName(e.cbutton.button))
                    state.setPadButton(int(e.cbutton.which), name, e.type == SDL_CONTROLLERBUTTONDOWN);
                break;
            case SDL_CONTROLLERAXISMOTION: {
                PadAxis axis;
                if (axisOf(e.caxis.axis, axis)) state.setPadAxis(int(e.caxis.which), axis, float(e.caxis.value) / 32767.f);
                break;
            }
            default: break;
        }
    }
}

}  // namespace rw

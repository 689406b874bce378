/*
 * Opens an SDL window with an OpenGL ES 3.0 context and passes sizes, fullscreen, icon and buffer
 * swaps through to SDL. The static open() does the steps that can fail, in the order SDL needs:
 * video subsystem, context attributes, window, context. The other methods use the window it made
 * without checking for one. The windowed size is kept in two members, so that state() can still
 * report it while the window is fullscreen.
 */
#include "platform/render/window.hpp"

#include <SDL2/SDL.h>

#include <cstdlib>
#include <cstring>

namespace rw {

namespace {
SDL_Window* win(void* p) { return static_cast<SDL_Window*>(p); }
}  // namespace

Result<std::unique_ptr<Window>> Window::open(const WindowOptions& o) {
    // Read before SDL starts, because the driver SDL ends up with does not tell an offscreen run
    // that was asked for from a fallback. The search also finds the word inside a list such as
    // "wayland,offscreen".
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    const bool askedOffscreen = asked && std::strstr(asked, "offscreen");
    // The desktop pairs the window with the program's entry and icon by its class; SDL reads these variables
    // (a value the player set stays).
    if (!o.appId.empty()) {
        setenv("SDL_VIDEO_X11_WMCLASS", o.appId.c_str(), 0);
        setenv("SDL_VIDEO_WAYLAND_WMCLASS", o.appId.c_str(), 0);
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return Failure{std::string("cannot open a display (") + SDL_GetError() + ")"};
    std::unique_ptr<Window> w(new Window());
    const char* driver = SDL_GetCurrentVideoDriver();
    w->m_offscreen = driver && std::strcmp(driver, "offscreen") == 0;
    // SDL falls back to drawing offscreen when no display answers; an invisible game is no use unless asked for
    if (w->m_offscreen && !askedOffscreen) {
        // No window exists yet, so the destructor will not shut the subsystem down; it has to
        // happen here.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return Failure{"cannot open a display (no display server answered)"};
    }
    // SDL uses these attributes when it creates the window and the context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (o.resizable) flags |= SDL_WINDOW_RESIZABLE;
    if (o.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    w->m_fullscreen = o.fullscreen;
    w->m_windowedWidth = std::max(o.width, 1);
    w->m_windowedHeight = std::max(o.height, 1);
    w->m_window = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, std::max(o.width, 1),
                                   std::max(o.height, 1), flags);
    if (!w->m_window) {
        // The message is built before the clean-up, whose own SDL calls could replace the error
        // text.
        Failure failure{std::string("cannot open a window (") + SDL_GetError() + ")"};
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return failure;
    }
    w->m_context = SDL_GL_CreateContext(win(w->m_window));
    if (!w->m_context) {
        Failure failure{std::string("cannot create an OpenGL ES 3.0 context (") + SDL_GetError() + ")"};
        SDL_DestroyWindow(win(w->m_window));
        // Cleared so that the destructor does not destroy the window and quit the subsystem a
        // second time.
        w->m_window = nullptr;
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return failure;
    }
    // adaptive sync first, then plain vsync; the caller paces frames itself when neither is there
    w->m_vsync = o.vsync && (SDL_GL_SetSwapInterval(-1) == 0 || SDL_GL_SetSwapInterval(1) == 0);
    if (!o.vsync) SDL_GL_SetSwapInterval(0);
    return w;
}

Window::~Window() {
    // The context goes before the window it was made for. A set m_window also stands for the hold
    // on the video subsystem, which open() gives back itself wherever it fails.
    if (m_context) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(m_context));
    if (m_window) SDL_DestroyWindow(win(m_window));
    if (m_window) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::drawableSize(int& width, int& height) const { SDL_GL_GetDrawableSize(win(m_window), &width, &height); }

// A window 1280 wide with a framebuffer 2560 wide gives 2; a size of zero gives 1 instead of a
// division by zero.
Vec2 Window::pixelScale() const {
    int w = 0, h = 0, dw = 0, dh = 0;
    SDL_GetWindowSize(win(m_window), &w, &h);
    SDL_GL_GetDrawableSize(win(m_window), &dw, &dh);
    return Vec2(w > 0 ? float(dw) / float(w) : 1.f, h > 0 ? float(dh) / float(h) : 1.f);
}

void Window::toggleFullscreen() {
    // Measured before the switch, while the window still has its windowed size.
    if (!m_fullscreen) SDL_GetWindowSize(win(m_window), &m_windowedWidth, &m_windowedHeight);
    m_fullscreen = !m_fullscreen;
    SDL_SetWindowFullscreen(win(m_window), m_fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

WindowState Window::state() const {
    WindowState s{m_windowedWidth, m_windowedHeight, m_fullscreen};
    if (!m_fullscreen) SDL_GetWindowSize(win(m_window), &s.width, &s.height);
    return s;
}

bool Window::minimised() const { return (SDL_GetWindowFlags(win(m_window)) & SDL_WINDOW_MINIMIZED) != 0; }

void Window::waitForEvents(int milliseconds) { SDL_WaitEventTimeout(nullptr, milliseconds); }

void Window::setIcon(int size, const std::vector<uint8_t>& rgba) {
    // Four bytes a pixel: size 64 needs exactly 16384 bytes, and with any other length the icon
    // stays as it was.
    if (size <= 0 || rgba.size() != size_t(size) * size_t(size) * 4) return;
    // The surface borrows the pixels; SDL copies them into the window's icon before it is freed.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(rgba.data()), size, size, 32, size * 4,
                                                              SDL_PIXELFORMAT_RGBA32);
    if (!surface) return;
    SDL_SetWindowIcon(win(m_window), surface);
    SDL_FreeSurface(surface);
}

void Window::swap() { SDL_GL_SwapWindow(win(m_window)); }

}  // namespace rw

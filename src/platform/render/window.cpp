/*
 * Opens an SDL window with an OpenGL ES 3.0 context and tears both down again. The steps in open()
 * build on each other: video subsystem, window, context, swap interval; a step that fails releases
 * what the earlier ones acquired and returns null with a reason in `error`. The other methods pass
 * the stored window handle straight to SDL, so they rely on open() having succeeded.
 */
#include "platform/render/window.hpp"

#include <SDL2/SDL.h>

#include <cstdlib>
#include <cstring>

namespace rw {

namespace {
SDL_Window* win(void* p) { return static_cast<SDL_Window*>(p); }
}  // namespace

std::unique_ptr<Window> Window::open(const WindowOptions& o, std::string& error) {
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    const bool askedOffscreen = asked && std::strstr(asked, "offscreen");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("cannot open a display (") + SDL_GetError() + ")";
        return nullptr;
    }
    // From here on a failing return also runs ~Window(), so the handles must describe exactly what
    // is still held.
    std::unique_ptr<Window> w(new Window());
    const char* driver = SDL_GetCurrentVideoDriver();
    w->m_offscreen = driver && std::strcmp(driver, "offscreen") == 0;
    // SDL falls back to drawing offscreen when no display answers; an invisible game is no use unless asked for
    if (w->m_offscreen && !askedOffscreen) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        error = "cannot open a display (no display server answered)";
        return nullptr;
    }
    // SDL reads these attributes when it creates the window and context, so they have to be set
    // before SDL_CreateWindow.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (o.resizable) flags |= SDL_WINDOW_RESIZABLE;
    w->m_window = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, std::max(o.width, 1),
                                   std::max(o.height, 1), flags);
    if (!w->m_window) {
        error = std::string("cannot open a window (") + SDL_GetError() + ")";
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    w->m_context = SDL_GL_CreateContext(win(w->m_window));
    if (!w->m_context) {
        error = std::string("cannot create an OpenGL ES 3.0 context (") + SDL_GetError() + ")";
        SDL_DestroyWindow(win(w->m_window));
        // Cleared so that the destructor, which runs on this return, neither destroys the window
        // nor quits the subsystem a second time.
        w->m_window = nullptr;
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    // adaptive sync first, then plain vsync; the caller paces frames itself when neither is there
    w->m_vsync = o.vsync && (SDL_GL_SetSwapInterval(-1) == 0 || SDL_GL_SetSwapInterval(1) == 0);
    if (!o.vsync) SDL_GL_SetSwapInterval(0);
    return w;
}

Window::~Window() {
    // The context goes before the window it was created for.
    if (m_context) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(m_context));
    if (m_window) SDL_DestroyWindow(win(m_window));
    // A non-null window also means that open() still holds its video subsystem reference.
    if (m_window) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::drawableSize(int& width, int& height) const { SDL_GL_GetDrawableSize(win(m_window), &width, &height); }

Vec2 Window::pixelScale() const {
    int w = 0, h = 0, dw = 0, dh = 0;
    SDL_GetWindowSize(win(m_window), &w, &h);
    SDL_GL_GetDrawableSize(win(m_window), &dw, &dh);
    // A window 1280 wide with a 2560-pixel drawable gives 2; a zero window size gives 1 instead of
    // dividing by zero.
    return Vec2(w > 0 ? float(dw) / float(w) : 1.f, h > 0 ? float(dh) / float(h) : 1.f);
}

void Window::toggleFullscreen() {
    m_fullscreen = !m_fullscreen;
    SDL_SetWindowFullscreen(win(m_window), m_fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void Window::swap() { SDL_GL_SwapWindow(win(m_window)); }

}  // namespace rw

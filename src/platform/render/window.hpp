#pragma once
// The desktop window with its OpenGL ES 3.0 context (SDL stays behind this header). Under
// SDL_VIDEODRIVER=offscreen the same code gets an EGL surface with no display.
#include <memory>
#include <string>

#include "platform/core/math.hpp"

namespace rw {

struct WindowOptions {
    std::string title = "roadwright";
    int width = 1280, height = 720;
    bool vsync = true;
    bool resizable = true;
};

class Window {
public:
    /// Opens the window and makes its context current; null with a one-line reason when there is no display
    /// or no OpenGL ES 3.0.
    static std::unique_ptr<Window> open(const WindowOptions& options, std::string& error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// Drawing goes to an offscreen surface (no one sees it).
    bool offscreen() const { return m_offscreen; }
    /// Framebuffer size in pixels (larger than the window on high-DPI screens).
    void drawableSize(int& width, int& height) const;
    /// Drawable pixels per window coordinate, for mouse positions.
    Vec2 pixelScale() const;
    void toggleFullscreen();
    void swap();
    /// Swaps wait for the display's refresh.
    bool vsync() const { return m_vsync; }

private:
    Window() = default;
    void* m_window = nullptr;
    void* m_context = nullptr;
    bool m_offscreen = false;
    bool m_vsync = false;
    bool m_fullscreen = false;
};

}  // namespace rw

#pragma once
// The desktop window with its OpenGL ES 3.0 context (SDL stays behind this header). Under
// SDL_VIDEODRIVER=offscreen the same code gets an EGL surface with no display.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/math.hpp"
#include "platform/core/result.hpp"

namespace rw {

struct WindowOptions {
    std::string title = "roadwright";
    int width = 1280, height = 720;  ///< the windowed size, also when opening fullscreen
    bool vsync = true;
    bool resizable = true;
    bool fullscreen = false;  ///< fills the desktop
    /// The window class the desktop matches to the program's desktop entry (X11 class, Wayland app id).
    std::string appId;
};

/// What a window was left at: the size it has when not fullscreen, in window coordinates, and whether it is.
struct WindowState {
    int width = 0, height = 0;
    bool fullscreen = false;
};

class Window {
public:
    /// Opens the window and makes its context current; fails with a one-line reason when there is no display
    /// or no OpenGL ES 3.0.
    static Result<std::unique_ptr<Window>> open(const WindowOptions& options);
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
    WindowState state() const;
    /// Minimised (iconified): nothing it draws is seen.
    bool minimised() const;
    /// Sleeps until an event arrives or `milliseconds` pass; the event stays queued for the input pump.
    void waitForEvents(int milliseconds);
    /// The picture the desktop shows for the window: `size` x `size` straight-alpha RGBA, top row first.
    void setIcon(int size, const std::vector<uint8_t>& rgba);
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
    int m_windowedWidth = 0, m_windowedHeight = 0;  ///< the size to come back to from fullscreen
};

}  // namespace rw

#pragma once
// The app's drawing loop: opens the window (or an offscreen surface, or nothing at all when headless), pumps
// input into the InputState service each frame, runs the engine's frame, draws and presents, and writes the
// screenshot after the last frame.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/engine.hpp"
#include "platform/draw2d/draw_list_2d.hpp"
#include "platform/input/input_state.hpp"
#include "platform/render/window.hpp"

namespace rw {

struct VideoFrame {
    Engine& engine;
    InputState& input;
    int index;          ///< 0 for the first frame
    bool quit = false;  ///< set to end the loop after this frame
};

struct VideoOptions {
    bool headless = false;  ///< no window and no GL at all
    int frames = 0;         ///< frames to run; 0 runs until the window closes (or a hook quits)
    /// Seconds per frame, always. 0: the real clock in a window, 1/60 s headless and offscreen (so those runs
    /// repeat exactly).
    float fixedDt = 0;
    std::string screenshotPath;  ///< PNG written after the last frame (needs drawing: not headless)
    int width = 1280, height = 720;
    std::string title = "roadwright";
    std::string appId;        ///< the window class the desktop entry names
    bool fullscreen = false;  ///< open filling the desktop (F11 toggles)
    int iconSize = 0;         ///< the window's icon: iconSize x iconSize RGBA pixels (none when 0)
    std::vector<uint8_t> icon;
    bool vsync = true;
    /// Called every frame after input is read and before the engine's frame: scripted input, bots, tools.
    std::function<void(VideoFrame&)> perFrame;
    /// Called with true when the window is minimised (no frames run until it is back), with false when it is back.
    std::function<void(bool)> onMinimised;
    /// Called once a windowed run ends, with the size and fullscreen state the window was left at.
    std::function<void(const WindowState&)> onClose;
};

/// The input state and the 2D overlay of a run, provided to the engine as services for as long as this
/// lives. Make it before loading the first scene, so components find both when they wake.
class VideoServices {
public:
    explicit VideoServices(Engine& engine);
    ~VideoServices();
    VideoServices(const VideoServices&) = delete;
    VideoServices& operator=(const VideoServices&) = delete;

    InputState input;
    Overlay2D overlay;

private:
    Engine& m_engine;
};

/// Runs the frames until done, then calls `finished` with the exit code: 0, or 2 after a one-line error on
/// stderr (no display and not headless, no GL, a shader that fails, a screenshot that cannot be written).
/// On the desktop this returns after `finished`. In the browser it returns before the first frame (see
/// platform/core/frame_driver.hpp), so the engine, the services and whatever the callbacks use must outlive
/// the call there.
void runVideoLoop(Engine& engine, const VideoOptions& options, VideoServices& services,
                  std::function<void(int code)> finished);
/// The same, waiting for the end: returns the exit code. Desktop only.
int runVideoLoop(Engine& engine, const VideoOptions& options, VideoServices& services);

}  // namespace rw

#include "app/video_loop.hpp"

#include <chrono>
#include <cstdio>
#include <memory>
#include <thread>

#include "app/refuse.hpp"
#include "platform/core/frame_driver.hpp"
#include "platform/device/device.hpp"
#include "platform/draw2d/draw_list_2d.hpp"
#include "platform/input/sdl_input_pump.hpp"
#include "platform/render/image_file.hpp"
#include "platform/render/renderer.hpp"
#include "platform/render/window.hpp"

namespace rw {

namespace {
constexpr float kStep = 1.f / 60;

// Minimised, nobody sees the game: no frames run, so the level stands where it was (the focus loss that came
// with minimising has pressed its pause) until the window is back. False when the player quit meanwhile.
bool sleepWhileMinimised(const VideoOptions& o, Window& window, SdlInputPump& pump, InputState& input) {
    if (o.onMinimised) o.onMinimised(true);
    while (window.minimised() && !input.quitRequested) {
        window.waitForEvents(250);
        input.beginFrame();
        pump.poll(input, window.pixelScale());
    }
    if (o.onMinimised) o.onMinimised(false);
    return !input.quitRequested;
}

// With no GL the overlay is still filled by the toolkits; it is emptied each frame so it does not grow.
void runHeadless(Engine& engine, const VideoOptions& o, InputState& input, Overlay2D& overlay,
                 std::function<void(int)> finished) {
    if (!o.screenshotPath.empty())
        return finished(app::refuse("--screenshot needs drawing; run without --headless (SDL_VIDEODRIVER=offscreen needs no display)"));
    const float dt = o.fixedDt > 0 ? o.fixedDt : kStep;
    auto frame = [&engine, o, dt, &input, &overlay, i = 0]() mutable {
        input.beginFrame();
        // the size a window would have, so screen layouts come out the same without one
        input.screenWidth = o.width;
        input.screenHeight = o.height;
        VideoFrame f{engine, input, i};
        if (o.perFrame) o.perFrame(f);
        engine.frame(dt);
        overlay.clear();
        ++i;
        return !(f.quit || input.quitRequested) && (o.frames == 0 || i < o.frames);
    };
    driveFrames(std::move(frame), [finished] { finished(0); });
}

// What a window's frames need between them; it lives as long as the frames do, and the renderer goes first.
struct WindowLoop {
    Engine& engine;
    VideoOptions options;
    InputState& input;
    Overlay2D& overlay;
    std::unique_ptr<Window> window;
    std::unique_ptr<SdlInputPump> pump;
    std::unique_ptr<Renderer> renderer;
    int width = 0, height = 0;
    float fixedStep = 0;
    int index = 0;
    int code = 0;
    std::chrono::steady_clock::time_point last = std::chrono::steady_clock::now();

    WindowLoop(Engine& e, const VideoOptions& o, InputState& in, Overlay2D& ov)
        : engine(e), options(o), input(in), overlay(ov) {}
    ~WindowLoop() {
        if (window && options.onClose) options.onClose(window->state());
        engine.onRender = nullptr;  // the renderer goes with this loop
        if (Device* device = engine.service<Device>()) device->setRumble(nullptr);
    }

    bool frame() {
        const VideoOptions& o = options;
        if (window->minimised()) {
            if (!sleepWhileMinimised(o, *window, *pump, input)) return false;
            last = std::chrono::steady_clock::now();  // the time away is no frame's time
        }
        window->drawableSize(width, height);
        input.beginFrame();
        input.screenWidth = width;
        input.screenHeight = height;
        pump->poll(input, window->pixelScale());
        if (input.keyPressed(rw::Key::F11)) window->toggleFullscreen();
        VideoFrame f{engine, input, index};
        if (o.perFrame) o.perFrame(f);

        const auto now = std::chrono::steady_clock::now();
        const float real = std::chrono::duration<float>(now - last).count();
        last = now;
        engine.frame(fixedStep > 0 ? fixedStep : (index == 0 ? kStep : real));
        const bool lastFrame = f.quit || input.quitRequested || (o.frames > 0 && index + 1 == o.frames);
        if (lastFrame && !o.screenshotPath.empty()) {
            if (const Status written = writePng(o.screenshotPath, width, height, renderer->readPixels(width, height));
                !written) {
                code = app::refuse(written.error());
                return false;
            }
        }
        window->swap();
        if (!window->vsync() && !window->offscreen()) {
            // no vsync: keep a steady 60 frames a second rather than spinning the CPU
            const auto spent = std::chrono::steady_clock::now() - now;
            const auto wait = std::chrono::duration<double>(kStep) - spent;
            if (wait.count() > 0) std::this_thread::sleep_for(wait);
        }
        ++index;
        return !lastFrame;
    }
};
}  // namespace

VideoServices::VideoServices(Engine& engine) : m_engine(engine) {
    engine.provide<InputState>(&input);
    engine.provide<Overlay2D>(&overlay);
    installTextMeasure(overlay);  // the fonts need no GL: layouts measure the same with or without a window
}

VideoServices::~VideoServices() {
    m_engine.provide<InputState>(nullptr);
    m_engine.provide<Overlay2D>(nullptr);
}

void runVideoLoop(Engine& engine, const VideoOptions& o, VideoServices& services, std::function<void(int)> finished) {
    if (o.headless) return runHeadless(engine, o, services.input, services.overlay, std::move(finished));

    auto loop = std::make_shared<WindowLoop>(engine, o, services.input, services.overlay);
    Result<std::unique_ptr<Window>> window =
        Window::open({o.title, o.width, o.height, o.vsync, true, o.fullscreen, o.appId});
    if (!window) return finished(app::refuse(window.error() + "; use --headless or SDL_VIDEODRIVER=offscreen"));
    loop->window = std::move(*window);
    if (o.iconSize > 0) loop->window->setIcon(o.iconSize, o.icon);
    auto pump = SdlInputPump::create();
    if (!pump) return finished(app::refuse(pump.error()));
    loop->pump = std::move(*pump);
    // The vibration setting shakes the player's pad while the pump is there to reach it.
    if (Device* device = engine.service<Device>()) device->setRumble([pump = loop->pump.get()] { return pump->rumble(); });
    Result<std::unique_ptr<Renderer>> renderer = Renderer::create();
    if (!renderer) return finished(app::refuse(renderer.error()));
    loop->renderer = std::move(*renderer);

    engine.onRender = [l = loop.get()] { l->renderer->render(l->engine.world(), l->width, l->height, &l->overlay); };
    loop->fixedStep = o.fixedDt > 0 ? o.fixedDt : loop->window->offscreen() ? kStep : 0;
    driveFrames([loop] { return loop->frame(); }, [loop, finished] { finished(loop->code); });
}

int runVideoLoop(Engine& engine, const VideoOptions& options, VideoServices& services) {
    int code = 0;
    runVideoLoop(engine, options, services, [&code](int c) { code = c; });
    return code;
}

}  // namespace rw

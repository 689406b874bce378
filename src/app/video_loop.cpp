#include "app/video_loop.hpp"

#include <chrono>
#include <cstdio>
#include <thread>

#include "platform/device/device.hpp"
#include "platform/draw2d/draw_list_2d.hpp"
#include "platform/input/sdl_input_pump.hpp"
#include "platform/render/image_file.hpp"
#include "platform/render/renderer.hpp"
#include "platform/render/window.hpp"

namespace rw {

namespace {
constexpr float kStep = 1.f / 60;

int fail(const std::string& message) {
    std::fprintf(stderr, "roadwright: %s\n", message.c_str());
    return 2;
}

// With no GL the overlay is still filled by the toolkits; it is emptied each frame so it does not grow.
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

int runHeadless(Engine& engine, const VideoOptions& o, InputState& input, Overlay2D& overlay) {
    if (!o.screenshotPath.empty())
        return fail("--screenshot needs drawing; run without --headless (SDL_VIDEODRIVER=offscreen needs no display)");
    const float dt = o.fixedDt > 0 ? o.fixedDt : kStep;
    for (int i = 0; o.frames == 0 || i < o.frames; ++i) {
        input.beginFrame();
        // the size a window would have, so screen layouts come out the same without one
        input.screenWidth = o.width;
        input.screenHeight = o.height;
        VideoFrame f{engine, input, i};
        if (o.perFrame) o.perFrame(f);
        engine.frame(dt);
        overlay.clear();
        if (f.quit || input.quitRequested) break;
    }
    return 0;
}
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

int runVideoLoop(Engine& engine, const VideoOptions& o, VideoServices& services) {
    InputState& input = services.input;
    Overlay2D& overlay = services.overlay;
    struct StopDrawing {
        Engine& e;
        ~StopDrawing() { e.onRender = nullptr; }  // the renderer goes with this call
    } stopDrawing{engine};
    if (o.headless) return runHeadless(engine, o, input, overlay);

    std::string error;
    auto window = Window::open({o.title, o.width, o.height, o.vsync, true, o.fullscreen, o.appId}, error);
    if (!window) return fail(error + "; use --headless or SDL_VIDEODRIVER=offscreen");
    if (o.iconSize > 0) window->setIcon(o.iconSize, o.icon);
    struct TellClose {
        const VideoOptions& o;
        const Window& window;
        ~TellClose() {
            if (o.onClose) o.onClose(window.state());
        }
    } tellClose{o, *window};
    auto pump = SdlInputPump::create(error);
    if (!pump) return fail(error);
    // The vibration setting shakes the player's pad while the pump is there to reach it.
    struct Rumble {
        Device* device;
        ~Rumble() {
            if (device) device->setRumble(nullptr);
        }
    } rumble{engine.service<Device>()};
    if (rumble.device) rumble.device->setRumble([&pump] { return pump->rumble(); });
    auto renderer = Renderer::create(error);
    if (!renderer) return fail(error);

    int width = 0, height = 0;
    engine.onRender = [&] { renderer->render(engine.world(), width, height, &overlay); };
    const float fixedStep = o.fixedDt > 0 ? o.fixedDt : window->offscreen() ? kStep : 0;
    auto last = std::chrono::steady_clock::now();
    for (int i = 0; o.frames == 0 || i < o.frames; ++i) {
        if (window->minimised()) {
            if (!sleepWhileMinimised(o, *window, *pump, input)) break;
            last = std::chrono::steady_clock::now();  // the time away is no frame's time
        }
        window->drawableSize(width, height);
        input.beginFrame();
        input.screenWidth = width;
        input.screenHeight = height;
        pump->poll(input, window->pixelScale());
        if (input.keyPressed("F11")) window->toggleFullscreen();
        VideoFrame f{engine, input, i};
        if (o.perFrame) o.perFrame(f);

        const auto now = std::chrono::steady_clock::now();
        const float real = std::chrono::duration<float>(now - last).count();
        last = now;
        engine.frame(fixedStep > 0 ? fixedStep : (i == 0 ? kStep : real));
        const bool lastFrame = f.quit || input.quitRequested || (o.frames > 0 && i + 1 == o.frames);
        if (lastFrame && !o.screenshotPath.empty()) {
            if (!writePng(o.screenshotPath, width, height, renderer->readPixels(width, height), error)) return fail(error);
        }
        window->swap();
        if (!window->vsync() && !window->offscreen()) {
            // no vsync: keep a steady 60 frames a second rather than spinning the CPU
            const auto spent = std::chrono::steady_clock::now() - now;
            const auto wait = std::chrono::duration<double>(kStep) - spent;
            if (wait.count() > 0) std::this_thread::sleep_for(wait);
        }
        if (lastFrame) break;
    }
    return 0;
}

}  // namespace rw

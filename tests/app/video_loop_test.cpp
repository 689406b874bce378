// The app's drawing loop: headless runs, the per-frame hook, screenshots, and the exit codes.
#include <gtest/gtest.h>

#include "app/video_loop.hpp"
#include "platform/content/content.hpp"
#include "platform/render/image_file.hpp"
#include "platform/render/render_components.hpp"
#include "platform/render/window.hpp"

namespace rw {
namespace {

// Runs the video loop on an engine, bare or with the showroom scene, and checks what comes out:
// hook calls, engine time, the exit code, the error line and the picture. A VideoServices is made
// on the engine before runVideoLoop() and has to outlive the call, since it holds the overlay and
// provides the input. The hook is given the frame's index, that same input and a flag that ends
// the run.
TEST(VideoLoop, HeadlessRunsTheFramesAtTheFixedStepWithInputProvided) {
    Engine engine;
    int calls = 0;
    bool inputProvided = false;
    VideoOptions o;
    o.headless = true;
    o.frames = 12;
    o.fixedDt = 0.05f;
    o.perFrame = [&](VideoFrame& f) {
        EXPECT_EQ(f.index, calls);
        inputProvided = engine.service<InputState>() == &f.input && f.input.screenWidth == 1280 &&
                        f.input.screenHeight == 720;
        ++calls;
    };
    {
        VideoServices services(engine);
        EXPECT_EQ(engine.service<Overlay2D>(), &services.overlay);
        EXPECT_EQ(runVideoLoop(engine, o, services), 0);
    }
    EXPECT_EQ(calls, 12);
    EXPECT_TRUE(inputProvided);
    EXPECT_NEAR(engine.time().time, 0.6, 1e-4);
    EXPECT_EQ(engine.service<InputState>(), nullptr) << "the services end with their owner";
}

TEST(VideoLoop, TheHookCanEndAnEndlessRunAndScriptKeys) {
    Engine engine;
    bool sawKey = false;
    VideoOptions o;
    o.headless = true;
    // `frames` is left unset, so the hook is what ends this run. The frame in which it asks to
    // quit is still completed: quitting at index 9 leaves ten frames counted, 0 to 9.
    o.perFrame = [&](VideoFrame& f) {
        if (f.index == 3) f.input.setKey("W", true);
        if (f.index == 4) sawKey = f.input.keyDown("W") && !f.input.keyPressed("W");
        f.quit = f.index == 9;
    };
    VideoServices services(engine);
    EXPECT_EQ(runVideoLoop(engine, o, services), 0);
    EXPECT_EQ(engine.time().frameCount, 10u);
    EXPECT_TRUE(sawKey) << "a held key stays held, its press lasts one frame";
}

TEST(VideoLoop, AScreenshotNeedsDrawing) {
    Engine engine;
    VideoOptions o;
    o.headless = true;
    o.frames = 1;
    o.screenshotPath = ::testing::TempDir() + "never.png";
    VideoServices services(engine);
    testing::internal::CaptureStderr();
    EXPECT_EQ(runVideoLoop(engine, o, services), 2);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("--screenshot needs drawing"), std::string::npos) << err;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << "one line";
}

TEST(VideoLoop, OffscreenShowroomScreenshot) {
    {
        // The probe window is closed at the end of this block, before the loop opens its own.
        const Result<std::unique_ptr<Window>> probe = Window::open({"probe", 16, 16, false, false});
        if (!probe) GTEST_SKIP() << "no OpenGL ES 3.0 context: " << probe.error();
    }
    Engine engine;
    VideoServices services(engine);  // before the scene, as the game does
    registerRenderComponents(engine.types());
    const auto loaded = loadSceneFile(engine.world(), engine.types(), findContentRoot() + "/scenes/showroom.yaml");
    ASSERT_TRUE(loaded) << loaded.error();
    VideoOptions o;
    o.frames = 3;
    o.width = 320;
    o.height = 180;
    o.screenshotPath = ::testing::TempDir() + "showroom.png";
    // Removes a picture left by an earlier run, so that readPng() below cannot succeed on an old
    // file.
    std::remove(o.screenshotPath.c_str());
    ASSERT_EQ(runVideoLoop(engine, o, services), 0);
    const Result<RgbaImage> shot = readPng(o.screenshotPath);
    ASSERT_TRUE(shot) << shot.error();
    const int w = shot->width, h = shot->height;
    const std::vector<uint8_t>& px = shot->rgba;
    EXPECT_EQ(w, 320);
    EXPECT_EQ(h, 180);
    EXPECT_NEAR(engine.time().time, 3.0 / 60, 1e-6) << "offscreen frames use the fixed step";
    // the sky is at the top, the ground below it: not one flat colour
    EXPECT_NE(px[0], px[size_t((170 * 320 + 10) * 4)]);
}

TEST(VideoLoop, NoDisplayIsOneLineWithTheHintAndExitTwo) {
    Engine engine;
    const char* saved = std::getenv("SDL_VIDEODRIVER");
    // Copied before setenv(), which may change or invalidate the text getenv() pointed to.
    const std::string keep = saved ? saved : "";
    setenv("SDL_VIDEODRIVER", "no_such_driver", 1);
    VideoOptions o;
    o.frames = 1;
    VideoServices services(engine);
    testing::internal::CaptureStderr();
    const int code = runVideoLoop(engine, o, services);
    const std::string err = testing::internal::GetCapturedStderr();
    // The driver is put back before the checks, so tests that run later in this process find the
    // one they started with.
    if (saved)
        setenv("SDL_VIDEODRIVER", keep.c_str(), 1);
    else
        unsetenv("SDL_VIDEODRIVER");
    EXPECT_EQ(code, 2);
    // rfind(text, 0) can match at position 0 alone, so this asks for the output to begin with the
    // message.
    EXPECT_EQ(err.rfind("roadwright: cannot open a display", 0), 0u) << err;
    EXPECT_NE(err.find("use --headless or SDL_VIDEODRIVER=offscreen"), std::string::npos) << err;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
}

}  // namespace
}  // namespace rw

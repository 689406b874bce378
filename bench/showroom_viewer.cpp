// A small stand-alone viewer of the showroom through the app's video loop, until the game's own command
// line opens scenes: render_showroom [--frames N] [--screenshot PATH] [--headless] [--size WxH]
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "app/video_loop.hpp"
#include "platform/render/render_components.hpp"
#include "platform/render/showroom.hpp"

int main(int argc, char** argv) {
    rw::VideoOptions o;
    o.title = "roadwright showroom";
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--frames" && i + 1 < argc) {
            o.frames = std::atoi(argv[++i]);
        } else if (a == "--screenshot" && i + 1 < argc) {
            o.screenshotPath = argv[++i];
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--size" && i + 1 < argc && std::sscanf(argv[i + 1], "%dx%d", &o.width, &o.height) == 2) {
            ++i;
        } else {
            std::fprintf(stderr, "render_showroom: unknown argument '%s'\n", a.c_str());
            return 2;
        }
    }
    rw::Engine engine;
    rw::registerRenderComponents(engine.types());
    rw::buildShowroom(engine.world());
    return rw::runVideoLoop(engine, o);
}

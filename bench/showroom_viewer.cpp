// A small stand-alone viewer of content/scenes/showroom.yaml through the app's video loop:
//   render_showroom [--frames N] [--screenshot PATH] [--headless] [--size WxH]
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "app/video_loop.hpp"
#include "game/art/game_art.hpp"
#include "platform/content/content.hpp"
#include "platform/render/render_components.hpp"

// Turns the command line into video options, fills an engine with one scene and hands both to the
// video loop, whose result becomes the exit code. Component types are registered before the load,
// since the loader is given that registry. A bad argument or a failed load ends with 2 before the
// loop starts.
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
            // The condition only peeked at the value, so it is skipped here: 1280x720 yields two
            // numbers, while 1280 alone yields one and ends as an unknown argument.
            ++i;
        } else {
            std::fprintf(stderr, "render_showroom: unknown argument '%s'\n", a.c_str());
            return 2;
        }
    }
    rw::Engine engine;
    rw::VideoServices services(engine);
    rw::registerRenderComponents(engine.types());
    gameart::registerGameArt(engine.types());  // the showroom's vehicles
    if (const auto loaded = rw::loadSceneFile(engine.world(), engine.types(), rw::findContentRoot() + "/scenes/showroom.yaml");
        !loaded) {
        std::fprintf(stderr, "render_showroom: %s\n", loaded.error().c_str());
        return 2;
    }
    return rw::runVideoLoop(engine, o, services);
}

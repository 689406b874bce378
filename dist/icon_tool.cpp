// Writes the game's icon for the desktop: roadwright.svg and roadwright-<size>.png for each size asked.
// Usage: roadwright-icons OUTPUT_DIR SIZE...
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "app/game_icon.hpp"
#include "platform/render/image_file.hpp"

// Writes the icon once as SVG text, then as one PNG per size, all into a directory that must
// already exist. Exit code 2 means bad arguments, 1 a failed drawing or write. The first failure
// stops the run, and files written before it stay.
int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s OUTPUT_DIR SIZE...\n", argv[0]);
        return 2;
    }
    const std::string dir = argv[1];
    const rw::Result<std::string> text = app::gameIcon().svg(256);
    if (!text) {
        std::fprintf(stderr, "roadwright-icons: the icon has shapes SVG cannot show as drawn\n");
        return 1;
    }
    std::ofstream svg(dir + "/roadwright.svg", std::ios::binary);
    svg << *text;
    // Flushing pushes out buffered bytes now, so a failed open or write shows here instead of
    // going unnoticed in the destructor.
    if (!svg.flush()) {
        std::fprintf(stderr, "roadwright-icons: cannot write %s/roadwright.svg\n", dir.c_str());
        return 1;
    }
    for (int i = 2; i < argc; ++i) {
        const int size = std::atoi(argv[i]);
        // Text that is no number becomes 0 and is refused here too, while 64px passes as 64.
        if (size < 16 || size > 1024) {
            std::fprintf(stderr, "roadwright-icons: size '%s' is not from 16 to 1024\n", argv[i]);
            return 2;
        }
        const std::string path = dir + "/roadwright-" + std::to_string(size) + ".png";
        if (const rw::Status written = rw::writePng(path, size, size, app::gameIconPixels(size)); !written) {
            std::fprintf(stderr, "roadwright-icons: %s\n", written.error().c_str());
            return 1;
        }
    }
    return 0;
}

// Writes the game's icon for the desktop: roadwright.svg and roadwright-<size>.png for each size asked.
// Usage: roadwright-icons OUTPUT_DIR SIZE...
#include <cstdio>
#include <fstream>
#include <string>

#include "app/game_icon.hpp"
#include "platform/render/image_file.hpp"

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s OUTPUT_DIR SIZE...\n", argv[0]);
        return 2;
    }
    const std::string dir = argv[1];
    const rw::VectorPicture icon = app::gameIcon();
    std::ofstream svg(dir + "/roadwright.svg", std::ios::binary);
    svg << icon.svg(256);
    if (!svg.flush()) {
        std::fprintf(stderr, "roadwright-icons: cannot write %s/roadwright.svg\n", dir.c_str());
        return 1;
    }
    for (int i = 2; i < argc; ++i) {
        const int size = std::atoi(argv[i]);
        if (size < 16 || size > 1024) {
            std::fprintf(stderr, "roadwright-icons: size '%s' is not from 16 to 1024\n", argv[i]);
            return 2;
        }
        std::string error;
        if (!rw::writePng(dir + "/roadwright-" + std::to_string(size) + ".png", size, size, icon.rasterise(size), error)) {
            std::fprintf(stderr, "roadwright-icons: %s\n", error.c_str());
            return 1;
        }
    }
    return 0;
}

// `png_match DRAWN GOLDEN`: exit 0 when the drawn picture matches the golden one within the tolerance the
// renderer's golden tests use (a pixel differs when a channel is off by more than 48; up to 1.5% may differ),
// so software rasterisers' rounding does not flake. RW_UPDATE_GOLDEN=1 copies the drawn picture over instead.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/render/image_file.hpp"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: png_match DRAWN GOLDEN\n");
        return 2;
    }
    std::string error;
    int w = 0, h = 0;
    std::vector<uint8_t> drawn;
    if (!rw::readPng(argv[1], w, h, drawn, error)) {
        std::fprintf(stderr, "png_match: %s\n", error.c_str());
        return 2;
    }
    if (std::getenv("RW_UPDATE_GOLDEN")) {
        if (!rw::writePng(argv[2], w, h, drawn, error)) {
            std::fprintf(stderr, "png_match: %s\n", error.c_str());
            return 2;
        }
        return 0;
    }
    int gw = 0, gh = 0;
    std::vector<uint8_t> golden;
    if (!rw::readPng(argv[2], gw, gh, golden, error)) {
        std::fprintf(stderr, "png_match: %s (the picture drawn is %s)\n", error.c_str(), argv[1]);
        return 1;
    }
    if (gw != w || gh != h) {
        std::fprintf(stderr, "png_match: %s is %dx%d, the golden %s is %dx%d\n", argv[1], w, h, argv[2], gw, gh);
        return 1;
    }
    int differing = 0;
    for (size_t i = 0; i + 3 < drawn.size(); i += 4) {
        int worst = 0;
        for (int c = 0; c < 3; ++c) worst = std::max(worst, std::abs(int(drawn[i + c]) - int(golden[i + c])));
        if (worst > 48) ++differing;
    }
    if (differing > w * h * 15 / 1000) {
        std::fprintf(stderr, "png_match: %d of %d pixels of %s differ from %s\n", differing, w * h, argv[1], argv[2]);
        return 1;
    }
    return 0;
}

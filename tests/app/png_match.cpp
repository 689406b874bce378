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
    const rw::Result<rw::RgbaImage> drawnImage = rw::readPng(argv[1]);
    if (!drawnImage) {
        std::fprintf(stderr, "png_match: %s\n", drawnImage.error().c_str());
        return 2;
    }
    const int w = drawnImage->width, h = drawnImage->height;
    const std::vector<uint8_t>& drawn = drawnImage->rgba;
    if (std::getenv("RW_UPDATE_GOLDEN")) {
        if (const rw::Status written = rw::writePng(argv[2], w, h, drawn); !written) {
            std::fprintf(stderr, "png_match: %s\n", written.error().c_str());
            return 2;
        }
        return 0;
    }
    const rw::Result<rw::RgbaImage> goldenImage = rw::readPng(argv[2]);
    if (!goldenImage) {
        std::fprintf(stderr, "png_match: %s (the picture drawn is %s)\n", goldenImage.error().c_str(), argv[1]);
        return 1;
    }
    const int gw = goldenImage->width, gh = goldenImage->height;
    const std::vector<uint8_t>& golden = goldenImage->rgba;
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

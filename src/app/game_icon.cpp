#include "app/game_icon.hpp"

namespace app {

using rw::Fill;
using rw::Vec2;

namespace {
Fill solid(uint32_t rgb) {
    return Fill::solid({float((rgb >> 16) & 0xff) / 255.f, float((rgb >> 8) & 0xff) / 255.f, float(rgb & 0xff) / 255.f, 1});
}
}  // namespace

rw::VectorPicture gameIcon() {
    rw::VectorPicture p({256, 256});
    // The tile: green country under a sky that pales towards the horizon. The sky's own rounded foot is
    // hidden under the ground band, so only the tile's corners show round.
    p.rect({8, 8}, {248, 248}, 44, solid(0x4f9a3c));
    p.rect({8, 8}, {248, 176}, 44, Fill::gradient({0.30f, 0.65f, 0.88f, 1}, {0.66f, 0.85f, 0.95f, 1}));
    p.rect({8, 132}, {248, 204}, 0, solid(0x4f9a3c));
    p.circle({188, 62}, 24, solid(0xffd75e));
    // Far hills on the horizon.
    p.polygon({{8, 132}, {40, 118}, {78, 126}, {112, 114}, {150, 128}, {190, 116}, {248, 130}, {248, 140}, {8, 140}},
              solid(0x3f7f33));
    // The road, wide at the front and closing to the horizon, with its kerbs.
    p.polygon({{52, 248}, {204, 248}, {136, 132}, {120, 132}}, solid(0xe8e4dc));
    p.polygon({{62, 248}, {194, 248}, {134, 132}, {122, 132}}, solid(0x3c4046));
    // Centre dashes, shorter and narrower as they recede.
    p.polygon({{122, 248}, {134, 248}, {132.5f, 214}, {123.5f, 214}}, solid(0xf2c230));
    p.polygon({{124.2f, 196}, {131.8f, 196}, {130.8f, 174}, {125.2f, 174}}, solid(0xf2c230));
    p.polygon({{125.8f, 162}, {130.2f, 162}, {129.6f, 150}, {126.4f, 150}}, solid(0xf2c230));
    // A traffic cone on the verge: orange body, white band, dark base.
    p.rect({30, 212}, {84, 224}, 3, solid(0x2b2b2b));
    p.polygon({{38, 214}, {76, 214}, {60, 150}, {54, 150}}, solid(0xf07a1a));
    p.polygon({{45.5f, 184}, {68.5f, 184}, {66, 174}, {48, 174}}, solid(0xffffff));
    return p;
}

std::vector<uint8_t> gameIconPixels(int pixels) {
    const rw::VectorPicture icon = gameIcon();
    rw::Image2D image;
    image.width = image.height = pixels;
    image.rgba.assign(size_t(pixels) * size_t(pixels) * 4, 0);
    icon.rasterize(image, 0, 0, float(pixels) / icon.size().x);
    return image.rgba;
}

}  // namespace app

#include "app/game_icon.hpp"

namespace app {

using rw::Vec2;

rw::VectorPicture gameIcon() {
    rw::VectorPicture p(256);
    // The tile: green country under a sky that fades into the horizon haze.
    p.roundedRect(Vec2(8, 8), Vec2(240, 240), 44, 44, 0x4f9a3cff);
    p.roundedRect(Vec2(8, 8), Vec2(240, 124), 44, 0, 0x4da6e0ff);
    p.polygon({{8, 108}, {248, 108}, {248, 132}, {8, 132}}, 0xa9d8f2ff);
    p.circle(Vec2(188, 66), 24, 0xffd75eff);
    // Far hills on the horizon.
    p.polygon({{8, 132}, {40, 118}, {78, 126}, {112, 114}, {150, 128}, {190, 116}, {248, 130}, {248, 140}, {8, 140}},
              0x3f7f33ff);
    // The road, wide at the front and closing to the horizon, with its kerbs.
    p.polygon({{52, 248}, {204, 248}, {136, 132}, {120, 132}}, 0xe8e4dcff);
    p.polygon({{62, 248}, {194, 248}, {134, 132}, {122, 132}}, 0x3c4046ff);
    // Centre dashes, shorter and narrower as they recede.
    p.polygon({{122, 248}, {134, 248}, {132.5f, 214}, {123.5f, 214}}, 0xf2c230ff);
    p.polygon({{124.2f, 196}, {131.8f, 196}, {130.8f, 174}, {125.2f, 174}}, 0xf2c230ff);
    p.polygon({{125.8f, 162}, {130.2f, 162}, {129.6f, 150}, {126.4f, 150}}, 0xf2c230ff);
    // A traffic cone on the verge: orange body, white band, dark base.
    p.polygon({{30, 214}, {84, 214}, {84, 224}, {30, 224}}, 0x2b2b2bff);
    p.polygon({{38, 214}, {76, 214}, {60, 150}, {54, 150}}, 0xf07a1aff);
    p.polygon({{45.5f, 184}, {68.5f, 184}, {66, 174}, {48, 174}}, 0xffffffff);
    return p;
}

}  // namespace app

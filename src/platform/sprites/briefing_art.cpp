/*
 * Builds a collection of two vector sprites, a slate panel with borders and a green button
 * carrying a check mark, and returns it by value.
 */
#include "platform/sprites/art_collections.hpp"
#include "platform/sprites/art_icons.hpp"
#include "platform/sprites/art_style.hpp"

namespace rw::art {

SpriteCollection briefingArt() {
    SpriteCollection c("mission", 100);
    c.add("panel", panel({300, 300}, 40, slate, {1, 0.8f, 0.3f, 0.8f}), {64, 64, 64, 64});
    VectorPicture ok = pillButton({200, 90}, 32, green);
    addIcon(ok, icon::check(), {100, 43}, 52);
    c.add("ok", ok);
    return c;
}

}  // namespace rw::art

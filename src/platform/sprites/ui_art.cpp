/*
 * Builds the collection of interface sprites from code, with no image files. Small helpers
 * describe the controls as layered shapes, shadow first and outline or highlight last, since later
 * shapes cover earlier ones. uiArt() runs them together with the shared builders for panels,
 * buttons and icons, and stores each result under a name. All measures are in points on the
 * picture's own canvas.
 */
#include "platform/sprites/art_collections.hpp"
#include "platform/sprites/art_icons.hpp"
#include "platform/sprites/art_style.hpp"

namespace rw::art {
namespace {

// Both states share the canvas and track, so swapping them moves only the knob and the colour. The
// track is 54 high, so radius 27 makes its ends half circles.
VectorPicture toggle(bool on) {
    VectorPicture p({120, 64});
    p.rect({4, 8}, {116, 62}, 27, Fill::solid(shade).blurred(2));
    // The face's colours go in reversed, its bottom colour along the upper edge.
    p.rect({4, 4}, {116, 58}, 27, on ? Fill::gradient(green.bottom, green.top) : Fill::gradient(grey.bottom, grey.top));
    p.rect({4, 4}, {116, 58}, 27, Fill::solid(ink).stroked(3));
    // The knob sits on the centre of an end cap: 4 + 27 = 31 when off, 116 - 27 = 89 when on.
    const Vec2 knob = on ? Vec2(89, 31) : Vec2(31, 31);
    p.circle(knob + Vec2(0, 2), 22, Fill::solid(shade).blurred(2));
    p.circle(knob, 22, Fill::gradient(white, {0.85f, 0.87f, 0.9f, 1}));
    return p;
}

VectorPicture capsule(Vec2 size, Face face) {
    VectorPicture p(size);
    // The rectangle is inset by 1 because the 2-point stroke reaches 1 point outside the edge;
    // without the inset the canvas would clip it.
    p.rect({1, 1}, size - Vec2(1), size.y * 0.5f - 1, Fill::gradient(face.top, face.bottom));
    p.rect({1, 1}, size - Vec2(1), size.y * 0.5f - 1, Fill::solid(ink).stroked(2));
    return p;
}

VectorPicture handle() {
    VectorPicture p({56, 56});
    p.circle({28, 30}, 24, Fill::solid(shade).blurred(2));
    p.circle({28, 28}, 24, Fill::gradient(white, {0.82f, 0.84f, 0.88f, 1}));
    // Radius 22 and width 4 cover 20 to 24, so the ring ends flush with the disc's edge.
    p.ring({28, 28}, 22, 4, Fill::gradient(amber.top, amber.bottom));
    return p;
}

VectorPicture checkbox() {
    VectorPicture p({64, 64});
    p.rect({4, 4}, {60, 60}, 12, Fill::gradient(slate.top, slate.bottom));
    // The stroke straddles the edge and covers 2 to 6, which leaves 2 points of canvas free around
    // the box.
    p.rect({4, 4}, {60, 60}, 12, Fill::solid(white).stroked(4));
    return p;
}

// Gives every icon the same 96 by 96 canvas, whatever its own size, so one can replace another in
// a layout.
VectorPicture plainIcon(const VectorPicture& icon, Color tint = white) {
    VectorPicture p({96, 96});
    addIcon(p, icon, {48, 46}, 84, tint);
    return p;
}

}  // namespace

SpriteCollection uiArt() {
    SpriteCollection c("ui", 100);
    // The last four numbers are the nine-slice border: 36 on each side of 128 leaves a middle of
    // 56 points to stretch. Keep it in step with the picture's size and corner radius.
    c.add("panel", panel({128, 128}, 26, slate, {1, 1, 1, 0.4f}), {36, 36, 36, 36});
    c.add("panel_light", panel({128, 128}, 26, {{0.96f, 0.96f, 0.94f, 1}, {0.84f, 0.85f, 0.86f, 1}}, {0, 0, 0, 0.3f}), {36, 36, 36, 36});
    c.add("button", pillButton({160, 68}, 24, amber), {30, 28, 30, 28});
    c.add("button_green", pillButton({160, 68}, 24, green), {30, 28, 30, 28});
    c.add("button_red", pillButton({160, 68}, 24, red), {30, 28, 30, 28});
    c.add("button_blue", pillButton({160, 68}, 24, blue), {30, 28, 30, 28});
    c.add("button_grey", pillButton({160, 68}, 24, grey), {30, 28, 30, 28});
    // No border here: these are stretched whole, so they suit rectangles of their own proportions.
    c.add("toggle_on", toggle(true));
    c.add("toggle_off", toggle(false));
    c.add("checkbox", checkbox());
    c.add("check", plainIcon(icon::check(), {1, 0.8f, 0.2f, 1}));
    // Ends of 12 points, half the height of 24, keep the round caps out of the part that
    // stretches.
    c.add("slider_track", capsule({64, 24}, {{0.1f, 0.12f, 0.15f, 1}, {0.22f, 0.25f, 0.3f, 1}}), {12, 12, 12, 12});
    c.add("slider_fill", capsule({64, 24}, amber), {12, 12, 12, 12});
    c.add("slider_handle", handle());
    c.add("star", plainIcon(star(true), {1, 0.8f, 0.15f, 1}));
    c.add("star_empty", plainIcon(star(false), {1, 0.8f, 0.15f, 1}));
    c.add("close_button", roundButton(80, red, icon::close()));
    c.add("level_button", pillButton({120, 120}, 24, amber), {30, 28, 30, 28});
    c.add("icon_music", plainIcon(icon::music()));
    c.add("icon_sound", plainIcon(icon::speaker()));
    c.add("icon_vibration", plainIcon(icon::vibration()));
    c.add("icon_settings", plainIcon(icon::gear()));
    c.add("icon_close", plainIcon(icon::close()));
    c.add("icon_back", plainIcon(icon::back()));
    c.add("icon_home", plainIcon(icon::home()));
    c.add("icon_shield", plainIcon(icon::shield()));
    c.add("icon_video", plainIcon(icon::video()));
    c.add("icon_info", plainIcon(icon::info()));
    c.add("icon_lock", plainIcon(icon::lock()));
    c.add("icon_play", plainIcon(icon::play()));
    c.add("icon_star", plainIcon(star(true)));
    return c;
}

}  // namespace rw::art

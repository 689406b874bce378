/*
 * Turns a world's 2D components into draw calls and pointer targets on a Screen2D, both in the
 * same back-to-front order. paint() takes the component pointers cached by items(), picks a
 * camera, sorts one entry per thing to draw and hands them in turn to a Painting, which maps world
 * positions to pixels through the camera's view. The pass also runs when the screen is not
 * painting: pictures and text are then skipped, but targets are still registered. The cache holds
 * for one world at one structure version, while enabled flags, orders and positions are read
 * afresh on each pass.
 */
#include "platform/sprites/sprite_painter.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/core/engine.hpp"
#include "platform/sprites/active_walk.hpp"
#include "platform/sprites/joystick.hpp"
#include "platform/sprites/sprite.hpp"
#include "platform/sprites/sprite_button.hpp"
#include "platform/sprites/sprite_camera.hpp"
#include "platform/sprites/sprite_label.hpp"
#include "platform/sprites/sprite_library.hpp"
#include "platform/sprites/sprite_quads.hpp"

namespace rw {
namespace {

// One sort record. An object with both a sprite and a joystick gets two, since each has its own
// sorting order. `item` points into the painter's cached list, so that list must not be rebuilt
// while entries are in use.
struct Entry {
    int order = 0;
    float z = 0;
    const SpritePainter::Item* item = nullptr;
    bool stick = false;
};

// Sorts the mapped corners on each axis, because a flipped axis or a negative scale can swap them:
// (10, 40) and (30, 20) give min (10, 20) and max (30, 40).
Rect2D pixelRect(const SpriteView& view, Vec2 a, Vec2 b) {
    const Vec2 p = view.toScreen(a), q = view.toScreen(b);
    return {glm::min(p, q), glm::max(p, q)};
}

// Lives for one pass: it keeps references to the screen and its library, and works out the view
// once from the screen size at construction.
class Painting {
public:
    Painting(Screen2D& screen, const SpriteCamera& camera)
        : m_screen(screen), m_view(camera.view(screen.screenSize())), m_layer(camera.layer),
          m_lib(screen.sprites()) {}

    // Paints the sprite, then the label over it, then registers at most one target. An enabled
    // button takes the target; with a disabled one the sprite can still block the pointer.
    void draw(const SpritePainter::Item& item) {
        const GameObject& o = *item.object;
        const Sprite* sprite = item.sprite;
        const SpriteButton* button = item.button;
        Rect2D rect;
        bool haveRect = false;
        // The rectangle is needed even when the sprite is disabled or hidden, because an enabled
        // button on the same object uses it as its hit area.
        if (sprite) {
            Vec2 a, b;
            sprite->worldCorners(a, b);
            rect = pixelRect(m_view, a, b);
            haveRect = true;
            if (m_screen.painting() && sprite->enabled() && sprite->visible) drawSprite(*sprite, button, a, b);
        }
        if (const SpriteLabel* label = item.label; label && label->enabled() && label->visible) drawLabel(*label);
        if (button && button->enabled()) {
            // Without a sprite the button's own size counts, centred on the object: size (2, 1) at
            // scale 3 reaches 3 units sideways and 1.5 up and down.
            if (!haveRect) {
                const Vec3 p = o.position(), s = o.lossyScale();
                const Vec2 half = button->size * Vec2(s.x, s.y) * 0.5f;
                rect = pixelRect(m_view, Vec2(p.x, p.y) - half, Vec2(p.x, p.y) + half);
            }
            m_screen.target(m_layer, {0, 0, rect, false, button->id(), true, o.ref()});
        } else if (sprite && sprite->enabled() && sprite->visible && sprite->blocksPointer) {
            m_screen.target(m_layer, {0, 0, rect, false, 0, false, o.ref()});
        }
    }

    void drawJoystick(const Joystick& j) {
        const Vec3 p = j.gameObject().position();
        const float s = std::abs(j.gameObject().lossyScale().x);
        const Vec2 c(p.x, p.y);
        const float r = j.radius * s;
        const Rect2D base = pixelRect(m_view, c - Vec2(r), c + Vec2(r));
        if (m_screen.painting()) {
            drawPicture(j.baseSprite, base, j);
            // The knob's offset is a fraction of the base radius, so an offset of length 1 puts
            // its centre on the rim.
            const Vec2 k = c + j.knob() * r;
            const float kr = r * 0.45f;
            drawPicture(j.knobSprite, pixelRect(m_view, k - Vec2(kr), k + Vec2(kr)), j);
        }
        // Registered outside the painting test and over the whole base, so the area that takes the
        // pointer does not move with the knob.
        m_screen.target(m_layer, {0, 0, base, true, j.id(), false, j.gameObject().ref()});
    }

private:
    // Takes the raw world corners as well as the sprite, because their order tells whether the
    // picture is mirrored; a sorted rectangle would lose that.
    void drawSprite(const Sprite& sprite, const SpriteButton* button, Vec2 a, Vec2 b) {
        SpriteHandle h = sprite.handle();
        const bool pressed = button && button->enabled() && button->held();
        // If the pressed picture cannot be found, the normal one stays, at full size.
        if (pressed && !button->pressedSprite.empty())
            if (SpriteHandle alt = m_lib.find(sprite.collection, button->pressedSprite)) h = alt;
        // Only the picture is given up here; draw() still goes on to the label and the target.
        if (!h) {
            m_screen.reportOnce(sprite.id(), "Sprite on '" + sprite.gameObject().name() + "': " +
                                      m_lib.whyMissing(sprite.collection, sprite.sprite));
            return;
        }
        Rect2D r = pixelRect(m_view, a, b);
        // Shrinks about the centre: (100, 100)-(200, 140) at 0.9 becomes (105, 102)-(195, 138).
        // The hit target keeps its full size, as draw() passes its own rectangle.
        if (pressed && button->pressedSprite.empty()) {
            const Vec2 c = r.center(), half = r.size() * 0.5f * button->pressedScale;
            r = {c - half, c + half};
        }
        // Nine-slice corners keep the picture's own size under `size`, and shrink with the object's scale.
        const Vec3 s = sprite.gameObject().lossyScale();
        // Pixels per unit over points per unit gives pixels per point, and the smaller axis scale
        // keeps corners undistorted: 100 / 50 at scale (2, 0.5) gives 1.
        const float ppp = m_view.pixelsPerUnit / h.collection->pointsPerUnit() * std::min(std::abs(s.x), std::abs(s.y));
        drawSpriteQuads(m_screen, m_layer, m_screen.frame(h), r, sprite.color, ppp, b.x < a.x, b.y < a.y);
    }

    void drawLabel(const SpriteLabel& label) {
        if (label.text.empty() || !m_screen.painting()) return;
        const Vec3 p = label.gameObject().position();
        const float scale = std::abs(label.gameObject().lossyScale().y);
        const float px = label.size * scale * m_view.pixelsPerUnit;
        // Lifts the anchor by half the text size, 20 pixels for 40 pixel text; the horizontal
        // placement is left to the label's alignment.
        const Vec2 at = m_view.toScreen(Vec2(p.x, p.y)) - Vec2(0, px * 0.5f);
        m_screen.text(m_layer, {label.text, at, px, label.color, label.align,
                                label.outline * scale * m_view.pixelsPerUnit, label.outlineColor});
    }

    // Stretches the whole picture over `r` as one quad, without the nine-slice treatment sprites
    // get.
    void drawPicture(const std::string& path, Rect2D r, const Joystick& owner) {
        const SpriteHandle h = m_lib.find(path);
        if (!h) {
            m_screen.reportOnce(owner.id(), "Joystick on '" + owner.gameObject().name() + "': " + m_lib.whyMissing(path));
            return;
        }
        const SpriteFrame f = m_screen.frame(h);
        m_screen.quad(m_layer, {r.min, r.max, Color{}, f.image, f.uvMin, f.uvMax});
    }

    Screen2D& m_screen;
    SpriteView m_view;
    int m_layer;
    const SpriteLibrary& m_lib;
};

}  // namespace

// The returned list is the member itself, so it is good until the next call that rebuilds it.
const std::vector<SpritePainter::Item>& SpritePainter::items(World& world) {
    const auto& visits = m_walk.visits(world, [](const GameObject& o) {
        return o.getComponent<SpriteCamera>() || o.getComponent<Sprite>() || o.getComponent<SpriteLabel>() ||
               o.getComponent<SpriteButton>() || o.getComponent<Joystick>();
    });
    // Both are compared because two worlds can have the same version number. Enabled flags are not
    // looked at here, so toggling a component needs no rebuild.
    if (m_itemsWorld != &world || m_itemsVersion != world.structureVersion()) {
        m_items.clear();
        for (const ActiveWalkCache::Visit& v : visits) {
            GameObject& o = *v.object;
            m_items.push_back({&o, v.walk, o.getComponent<SpriteCamera>(), o.getComponent<Sprite>(),
                               o.getComponent<SpriteLabel>(), o.getComponent<SpriteButton>(), o.getComponent<Joystick>()});
        }
        m_itemsWorld = &world;
        m_itemsVersion = world.structureVersion();
    }
    return m_items;
}

void SpritePainter::paint(Screen2D& screen) {
    World& world = screen.engine().world();
    const SpriteCamera* camera = nullptr;
    const std::vector<Item>& all = items(world);
    std::vector<Entry> entries;
    entries.reserve(all.size());
    const bool painted = screen.painting();
    for (const Item& item : all) {
        // The first enabled camera in walk order wins. It may come after objects it shows, so
        // nothing is drawn until the loop is done.
        if (!camera && item.camera && item.camera->enabled()) camera = item.camera;
        const Sprite* s = item.sprite;
        const SpriteLabel* l = item.label;
        const SpriteButton* button = item.button;
        // Unpainted, only what takes the pointer needs its place: the hit targets keep their order.
        const bool drawn = painted ? s || l || button
                                   : (button && button->enabled()) ||
                                         (s && s->enabled() && s->visible && s->blocksPointer);
        const bool stick = item.stick && item.stick->enabled();
        // Most objects of a play scene are 3D ones: only the drawn need their place.
        if (drawn || stick) {
            const float z = item.object->position().z;
            // A label sharing an object with a sprite is drawn in the sprite's place and its own
            // order is ignored; a lone button sorts as 0.
            if (drawn) entries.push_back({s ? s->sortingOrder : l ? l->sortingOrder : 0, z, &item, false});
            // Added after the object's own entry, so the stable sort keeps the joystick on top
            // when their orders are equal.
            if (stick) entries.push_back({item.stick->sortingOrder, z, &item, true});
        }
    }
    // Without a camera there is no mapping to pixels, so neither pictures nor targets are
    // produced.
    if (!camera) return;
    // Sorting order first, then the farther (larger z) below the nearer, then hierarchy order.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        if (a.order != b.order) return a.order < b.order;
        if (a.z != b.z) return a.z > b.z;
        return a.item->walk < b.item->walk;
    });
    Painting painting(screen, *camera);
    for (const Entry& e : entries) {
        if (e.stick) painting.drawJoystick(*e.item->stick);
        else painting.draw(*e.item);
    }
}

}  // namespace rw

/*
 * Turns the names a scene file gives a sprite into a picture and the rectangle it covers in the 2D
 * world. handle() looks the names up in the engine's library, baseSize() falls back on that
 * picture's size, and worldCorners() applies scale and pivot to the result.
 */
#include "platform/sprites/sprite.hpp"

#include "platform/core/engine.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/log.hpp"

namespace rw {

bool Sprite::setSprite(const std::string& name) { return setSprite(collection, name); }

bool Sprite::setSprite(const std::string& collectionName, const std::string& name) {
    const SpriteLibrary& lib = spriteLibraryOf(engine());
    if (!lib.find(collectionName, name)) {
        log::error("Sprite on '{}': {}", gameObject().name(), lib.whyMissing(collectionName, name));
        return false;
    }
    // Assigned only after the lookup succeeded, so a failed call leaves both names as they were.
    collection = collectionName;
    sprite = name;
    return true;
}

SpriteHandle Sprite::handle() const {
    const SpriteLibrary& lib = spriteLibraryOf(engine());
    // The version is compared as well because a collection replaced in place keeps its address
    // while its indices may shift. A miss is not stored, so art added later is found on the next
    // call.
    if (m_found && m_foundIn == &lib && m_foundVersion == lib.version() && m_foundSprite == sprite &&
        m_foundCollection == collection)
        return m_found;
    const SpriteHandle h = lib.find(collection, sprite);
    if (h) {
        m_found = h;
        m_foundIn = &lib;
        m_foundVersion = lib.version();
        m_foundCollection = collection;
        m_foundSprite = sprite;
    }
    return h;
}

Vec2 Sprite::baseSize() const {
    // One zero axis is enough to fall back: a picture 200 points wide at 100 points per unit gives
    // 2 units.
    if (size.x > 0 && size.y > 0) return size;
    const SpriteHandle h = handle();
    return h ? h.size() / h.collection->pointsPerUnit() : Vec2(0);
}

void Sprite::worldCorners(Vec2& bottomLeft, Vec2& topRight) const {
    const Vec3 p = gameObject().position();
    const Vec3 s = gameObject().lossyScale();
    const Vec2 extent = baseSize() * Vec2(s.x, s.y);
    bottomLeft = Vec2(p.x, p.y) - extent * pivot;
    topRight = bottomLeft + extent;
}

void Sprite::describe(TypeBuilder<Sprite>& t) {
    t.field("collection", &Sprite::collection)
        .field("sprite", &Sprite::sprite)
        .field("color", &Sprite::color)
        .field("sortingOrder", &Sprite::sortingOrder)
        .field("visible", &Sprite::visible)
        .field("blocksPointer", &Sprite::blocksPointer)
        .field("pivot", &Sprite::pivot)
        .field("size", &Sprite::size);
    t.method("show", &Sprite::show).method("hide", &Sprite::hide);
    t.check([](const Sprite& s, ContractReport& r) {
        const std::string why = spriteLibraryOf(s.engine()).whyMissing(s.collection, s.sprite);
        if (!why.empty()) r.breach(why);
    });
}

}  // namespace rw

/*
 * Keeps the sprite collections of an engine and finds pictures in them by name. A lookup yields a
 * handle of collection and index, or an empty one, and whyMissing() repeats the same steps to put
 * the failure into words. spriteLibraryOf() is the way in: it picks a provided library or the
 * engine's own, which starts with the standard art.
 */
#include "platform/sprites/sprite_library.hpp"

#include <algorithm>
#include <cmath>

#include "platform/core/engine.hpp"
#include "platform/sprites/art_book.hpp"

namespace rw {
namespace {

bool splitPath(const std::string& path, std::string& collection, std::string& sprite) {
    // Splits at the first slash, so "hud/icons/star" means sprite "icons/star" in collection
    // "hud".
    const auto slash = path.find('/');
    if (slash == std::string::npos) return false;
    collection = path.substr(0, slash);
    sprite = path.substr(slash + 1);
    return true;
}

}  // namespace

SpriteCollection& SpriteLibrary::add(SpriteCollection collection) {
    // Raised for replacements too: handles remembered by sprites may hold an index that means
    // another picture in the new collection.
    ++m_version;
    for (auto& c : m_collections)
        if (c->name() == collection.name()) {
            *c = std::move(collection);
            // Replacing moves the new content into the old object, so pointers to the collection
            // stay good.
            return *c;
        }
    // Each collection has its own allocation, so growing the vector does not move those already
    // handed out.
    m_collections.push_back(std::make_unique<SpriteCollection>(std::move(collection)));
    return *m_collections.back();
}

const SpriteCollection* SpriteLibrary::collection(const std::string& name) const {
    for (const auto& c : m_collections)
        if (c->name() == name) return c.get();
    return nullptr;
}

std::vector<std::string> SpriteLibrary::collectionNames() const {
    std::vector<std::string> out;
    for (const auto& c : m_collections) out.push_back(c->name());
    return out;
}

SpriteHandle SpriteLibrary::find(const std::string& collectionName, const std::string& sprite) const {
    const SpriteCollection* c = collection(collectionName);
    if (!c) return {};
    const int index = c->find(sprite);
    return index < 0 ? SpriteHandle{} : SpriteHandle{c, index};
}

SpriteHandle SpriteLibrary::find(const std::string& path) const {
    std::string c, s;
    return splitPath(path, c, s) ? find(c, s) : SpriteHandle{};
}

// An empty answer means the sprite exists; the contract checks rely on that to tell whether there
// is a breach.
std::string SpriteLibrary::whyMissing(const std::string& collectionName, const std::string& sprite) const {
    const SpriteCollection* c = collection(collectionName);
    if (!c) return "unknown sprite collection '" + collectionName + "'";
    if (c->find(sprite) < 0) return "unknown sprite '" + sprite + "' in collection '" + collectionName + "'";
    return {};
}

std::string SpriteLibrary::whyMissing(const std::string& path) const {
    std::string c, s;
    if (!splitPath(path, c, s)) return "sprite '" + path + "' is not written as collection/name";
    return whyMissing(c, s);
}

void SpriteLibrary::setRasterScale(float scale) {
    // Quarter steps: a window dragged wider does not re-rasterise every atlas on every frame.
    m_rasterScale = std::clamp(std::ceil(scale * 4.f) / 4.f, 0.25f, 4.f);
}

namespace {
struct EngineSprites {
    EngineSprites() { addStandardArt(library); }
    SpriteLibrary library;
    // Lives beside the library so that the count handed to fillLibrary() carries over from one
    // call to the next.
    size_t recipesRun = 0;
};
}  // namespace

SpriteLibrary& spriteLibraryOf(const Engine& engine) {
    // A provided library is returned as it is: neither the standard art nor the registered recipes
    // are added to it here.
    if (SpriteLibrary* provided = engine.service<SpriteLibrary>()) return *provided;
    EngineSprites& own = engine.local<EngineSprites>();
    // Runs on each request rather than once at creation, so a lookup can itself change the
    // library; callers should fetch it through here instead of keeping an old reference.
    engine.types().fillLibrary(own.library, own.recipesRun);
    return own.library;
}

}  // namespace rw

#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/sprites/sprite_collection.hpp"

namespace rw {

class Engine;

/// A sprite by collection and name.
struct SpriteHandle {
    const SpriteCollection* collection = nullptr;
    int index = -1;
    explicit operator bool() const { return collection && index >= 0; }
    Vec2 size() const { return collection->size(index); }
};

/// Sprite collections by name. Each engine has its own, holding the toolkit's standard pictures and what its
/// type registry's content recipes add (the game's own art); provide one as an engine service to replace it.
class SpriteLibrary {
public:
    SpriteLibrary() = default;
    SpriteLibrary(const SpriteLibrary&) = delete;
    SpriteLibrary& operator=(const SpriteLibrary&) = delete;

    /// Adds a collection, replacing one of the same name.
    SpriteCollection& add(SpriteCollection collection);
    /// Changes whenever a collection is added or replaced (a replaced one may number its sprites otherwise),
    /// so a handle kept by name can tell it must be found again. Sprites added to a collection keep the
    /// numbers of those already there.
    uint64_t version() const { return m_version; }
    const SpriteCollection* collection(const std::string& name) const;
    std::vector<std::string> collectionNames() const;

    SpriteHandle find(const std::string& collection, const std::string& sprite) const;
    /// A sprite written as "collection/name".
    SpriteHandle find(const std::string& path) const;
    /// Why find() failed, as one line for an error message; empty when it did not.
    std::string whyMissing(const std::string& collection, const std::string& sprite) const;
    std::string whyMissing(const std::string& path) const;

    /// Pixels per point for the atlases; the toolkits set it from the screen size.
    void setRasterScale(float scale);
    float rasterScale() const { return m_rasterScale; }
    SpriteFrame frame(SpriteHandle sprite) const { return sprite.collection->frame(sprite.index, m_rasterScale); }

private:
    std::vector<std::unique_ptr<SpriteCollection>> m_collections;
    float m_rasterScale = 1;
    uint64_t m_version = 0;
};

/// The library the engine's components draw from: the provided service, else the engine's own (built on
/// first use with the standard pictures, then filled by the recipes of the engine's type registry).
SpriteLibrary& spriteLibraryOf(const Engine& engine);

}  // namespace rw

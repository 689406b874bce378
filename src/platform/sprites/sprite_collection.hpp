#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/sprites/vector_picture.hpp"

namespace rw {

/// Where one sprite lies in its collection's atlas, as drawn this frame.
struct SpriteFrame {
    const Image2D* image = nullptr;
    Vec2 uvMin{0}, uvMax{1};
    Vec2 size{0};    ///< points
    Vec4 border{0};  ///< nine-slice insets in points: left, top, right, bottom
};

/// Named pictures packed into one atlas image. The atlas is rasterised on first use at the scale asked for
/// and again whenever the scale changes, so sprites stay sharp on any screen.
class SpriteCollection {
public:
    explicit SpriteCollection(std::string name, float pointsPerUnit = 100);
    SpriteCollection(SpriteCollection&&) noexcept;
    SpriteCollection& operator=(SpriteCollection&&) noexcept;
    ~SpriteCollection();

    /// Adds a picture, or replaces the one of the same name. `border` makes it a nine-slice panel.
    void add(const std::string& name, VectorPicture picture, Vec4 border = Vec4(0));

    const std::string& name() const { return m_name; }
    /// Points per world unit, for sprites placed in the 2D world.
    float pointsPerUnit() const { return m_pointsPerUnit; }
    int find(const std::string& sprite) const;
    size_t count() const { return m_entries.size(); }
    Vec2 size(int index) const { return m_entries[size_t(index)].picture.size(); }

    /// The sprite in an atlas rasterised at `scale` pixels per point.
    SpriteFrame frame(int index, float scale) const;
    /// The sprite's size and borders with no atlas behind it, for laying out without drawing.
    SpriteFrame layoutFrame(int index) const;
    /// The atlas at `scale`, rasterised if need be.
    const Image2D& atlas(float scale) const;

private:
    struct Entry {
        std::string name;
        VectorPicture picture;
        Vec4 border{0};
    };
    struct Atlas;
    void build(float scale) const;
    /// Everything the atlas at `scale` is painted from, hashed: the key of its cache file.
    uint64_t contentKey(float scale) const;

    std::string m_name;
    float m_pointsPerUnit;
    std::vector<Entry> m_entries;
    mutable std::unique_ptr<Atlas> m_atlas;
};

/// A fresh id for a picture made in code; ids are never reused, so a renderer cache keyed by them stays right.
uint64_t newImageId();

}  // namespace rw

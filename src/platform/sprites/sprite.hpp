#pragma once
#include <string>

#include "platform/core/component.hpp"
#include "platform/sprites/sprite_library.hpp"

namespace rw {

/// A picture from a sprite collection, placed in the 2D world at its object's position and scale. `visible`
/// is the renderer switch: a hidden sprite is not drawn, while a button on the same object keeps working.
class Sprite : public Component {
    RW_COMPONENT(Sprite)
public:
    std::string collection = "hud";
    std::string sprite;            ///< name within the collection
    Color color;                   ///< tint
    int sortingOrder = 0;          ///< higher draws on top; then nearer (smaller z); then hierarchy order
    bool visible = true;
    bool blocksPointer = false;    ///< a shown sprite that stops presses reaching what lies below (dialog backs)
    Vec2 pivot{0.5f, 0.5f};        ///< the point of the picture at the object's position, 0..1 from bottom-left
    Vec2 size{0};                  ///< world units; 0 = the picture's own size (set it for nine-slice panels)

    void show() { visible = true; }
    void hide() { visible = false; }
    /// Shows another sprite of the same collection; an unknown name is an error line and keeps the current one.
    bool setSprite(const std::string& name);
    bool setSprite(const std::string& collectionName, const std::string& name);

    SpriteHandle handle() const;
    /// The picture's size in world units, before the object's scale.
    Vec2 baseSize() const;
    /// The rectangle covered in the 2D world (y up), scale applied; min/max may swap under a negative scale.
    void worldCorners(Vec2& bottomLeft, Vec2& topRight) const;

    static void describe(TypeBuilder<Sprite>& t);

private:
    // The last handle found and what it was found by; looked up again only when one of those has changed.
    mutable SpriteHandle m_found;
    mutable const SpriteLibrary* m_foundIn = nullptr;
    mutable uint64_t m_foundVersion = 0;
    mutable std::string m_foundCollection, m_foundSprite;
};

}  // namespace rw

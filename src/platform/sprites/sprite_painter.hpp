#pragma once
#include "platform/sprites/active_walk.hpp"
#include "platform/sprites/screen_2d.hpp"

namespace rw {

class Joystick;
class Sprite;
class SpriteButton;
class SpriteCamera;
class SpriteLabel;

/// Draws the 2D world through the active sprite camera: sprites, labels and joysticks in sorting order, and
/// registers the hit targets of buttons, blocking sprites and joysticks in the same order.
class SpritePainter : public ScreenPainter {
public:
    void paint(Screen2D& screen) override;

    /// An object of the walk with the components the painter reads; they stay while the world's structure does.
    struct Item {
        GameObject* object;
        size_t walk;
        const SpriteCamera* camera;
        const Sprite* sprite;
        const SpriteLabel* label;
        const SpriteButton* button;
        const Joystick* stick;
    };

private:
    const std::vector<Item>& items(World& world);

    ActiveWalkCache m_walk;
    std::vector<Item> m_items;
    const World* m_itemsWorld = nullptr;
    uint64_t m_itemsVersion = 0;
};

}  // namespace rw

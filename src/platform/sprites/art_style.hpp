#pragma once
// Shared colours and shapes of the standard art, so every collection keeps the same look.
#include "platform/sprites/vector_picture.hpp"

namespace rw::art {

/// A gradient pair for button faces and panels.
struct Face {
    Color top, bottom;
};

inline constexpr Color white{1, 1, 1, 1};
inline constexpr Color ink{0.09f, 0.11f, 0.15f, 1};
inline constexpr Color shade{0, 0, 0, 0.38f};
inline constexpr Color gloss{1, 1, 1, 0.28f};
inline constexpr Face amber{{1.0f, 0.78f, 0.25f, 1}, {0.92f, 0.48f, 0.04f, 1}};
inline constexpr Face green{{0.45f, 0.86f, 0.42f, 1}, {0.13f, 0.58f, 0.24f, 1}};
inline constexpr Face red{{0.98f, 0.45f, 0.40f, 1}, {0.76f, 0.15f, 0.15f, 1}};
inline constexpr Face blue{{0.42f, 0.72f, 1.0f, 1}, {0.13f, 0.40f, 0.80f, 1}};
inline constexpr Face slate{{0.26f, 0.31f, 0.39f, 0.97f}, {0.14f, 0.17f, 0.22f, 0.97f}};
inline constexpr Face grey{{0.72f, 0.75f, 0.79f, 1}, {0.47f, 0.50f, 0.55f, 1}};
inline constexpr Face sky{{0.45f, 0.72f, 0.96f, 1}, {0.80f, 0.91f, 0.98f, 1}};
inline constexpr Face earth{{0.62f, 0.49f, 0.33f, 1}, {0.45f, 0.34f, 0.22f, 1}};

/// A white icon drawn in a 100-point box, with its drop shadow, centred on `at` at `size` points.
void addIcon(VectorPicture& picture, const VectorPicture& icon, Vec2 at, float size, Color tint = white);
/// A round machine button: shadow, dark rim, gradient face, gloss, and the icon.
VectorPicture roundButton(float size, Face face, const VectorPicture& icon);
/// A rounded rectangle button face with rim and gloss, filling `size` (nine-slice with the given radius).
VectorPicture pillButton(Vec2 size, float radius, Face face);
/// A panel: soft shadow, gradient body, thin light border.
VectorPicture panel(Vec2 size, float radius, Face face, Color border);
/// A card to pick: a picture of 200 x 110 points over a sky and a ground line, a play tab below (280 x 200).
VectorPicture pictureCard(const VectorPicture& picture);
/// A five-pointed star in a 100-point box; filled, or only its outline.
VectorPicture star(bool filled);

}  // namespace rw::art

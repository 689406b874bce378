#pragma once
// The game's pictures, drawn in code in one look: warm amber machine buttons on dark slate panels, white
// icons with soft shadows. Collections: "hud", "dialogs", "menu", "mission", "ui", "markers", "joystick".
namespace rw {

class SpriteLibrary;

/// Adds every standard collection to the library.
void addStandardArt(SpriteLibrary& library);

}  // namespace rw

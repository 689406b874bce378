#pragma once
// One function per standard collection; addStandardArt() adds them all.
#include "platform/sprites/sprite_collection.hpp"

namespace rw::art {

SpriteCollection hudArt();       ///< "hud": pedals, steering, pause, camera, video, timer
/// The pieces of hudArt() added to a collection the game starts with its own buttons.
void addHudPieces(SpriteCollection& collection);
SpriteCollection dialogArt();    ///< "dialogs": panels, buttons, badges and stars of the pause and level-end dialogs
SpriteCollection menuArt();      ///< "menu": menu buttons, level tiles and locks (a game adds its cards)
SpriteCollection briefingArt();  ///< "mission": the briefing panel and its OK button (a game adds its pictures)
SpriteCollection uiArt();        ///< "ui": nine-slice panels and buttons, toggles, sliders, stars, icons
SpriteCollection markerArt();    ///< "markers": the marker pin and the sixteen edge pointers
SpriteCollection joystickArt();  ///< "joystick": base and knob

}  // namespace rw::art

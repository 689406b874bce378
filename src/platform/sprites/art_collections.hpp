#pragma once
// One function per standard collection; addStandardArt() adds them all.
#include "platform/sprites/sprite_collection.hpp"

namespace rw::art {

SpriteCollection hudArt();       ///< "hud": machine buttons, pedals, steering, pause, camera, timer
SpriteCollection dialogArt();    ///< "dialogs": panels, buttons, badges and stars of the pause and level-end dialogs
SpriteCollection menuArt();      ///< "menu": menu buttons, vehicle cards, level tiles and locks
SpriteCollection missionArt();   ///< "mission": the briefing panel and one picture per level, "1" .. "8"
SpriteCollection uiArt();        ///< "ui": nine-slice panels and buttons, toggles, sliders, stars, icons
SpriteCollection markerArt();    ///< "markers": the marker pin and the sixteen edge pointers
SpriteCollection joystickArt();  ///< "joystick": base and knob

}  // namespace rw::art

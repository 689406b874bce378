#include "game/gameplay/hud_keys.hpp"

#include <algorithm>
#include <string_view>
#include <vector>

#include "platform/core/engine.hpp"
#include "platform/input/input_state.hpp"
#include "platform/sprites/screen_2d.hpp"
#include "platform/sprites/sprite.hpp"
#include "platform/sprites/sprite_button.hpp"

namespace {
struct KeyedButton {
    const char* action;
    const char* button;
};
constexpr KeyedButton kButtons[] = {{"raise", "down"}, {"lower", "down"},  {"drill", "dri"},       {"cut", "cut1"},
                                    {"swing", "left"}, {"tip", "dumb"},    {"pause", "PauseBtn"}, {"camera", "CamBtn"}};
}  // namespace

void HudKeys::describe(rw::TypeBuilder<HudKeys>& t) {
    for (const KeyedButton& k : kButtons) t.needsComponentOn(k.button, "SpriteButton");
}

void HudKeys::update() {
    const rw::InputState* input = engine().service<rw::InputState>();
    if (!input || (!input->anyPressed() && !input->focusLost)) return;
    // Where the 2D screen routes presses, a key presses only what a finger could reach now: never a button
    // under a dialog, an offer's panel or the loading screen.
    const rw::Screen2D* screen = engine().system<rw::Screen2D>();
    // One press per button and frame: "raise" and "lower" pressed together must not undo each other.
    std::vector<const rw::GameObject*> pressed;
    for (const KeyedButton& k : kButtons) {
        // In a level the back key pauses, as the pause button does: nothing here asks to quit. A player who
        // turns away from the window finds the level paused too.
        const bool pauseAction = std::string_view(k.action) == "pause";
        const bool asked = pauseAction && (input->backPressed() || input->focusLost);
        if (!asked && !m_bindings.pressed(*input, k.action)) continue;
        rw::GameObject* o = world().find(k.button);
        auto* button = o ? o->getComponent<rw::SpriteButton>() : nullptr;
        const auto* sprite = o ? o->getComponent<rw::Sprite>() : nullptr;
        if (!button || !button->isActiveAndEnabled() || (sprite && !sprite->visible)) continue;
        if (screen && !screen->pointers().pressablePoint(button->id())) continue;
        if (std::find(pressed.begin(), pressed.end(), o) != pressed.end()) continue;
        pressed.push_back(o);
        button->submit();
    }
}

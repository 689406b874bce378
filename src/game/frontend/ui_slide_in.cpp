/*
 * Slides a panel by keeping two positions: startingPosition, where it is, and anchoredPosition,
 * its goal. awake reads both from the panel's rectangle, OpenWindow throws the first one screen
 * away, and update closes the gap a little each frame and writes the result through place.
 * CloseWindow changes the goal alone and leaves the movement to update.
 */
#include "game/frontend/ui_slide_in.hpp"

#include <spdlog/fmt/fmt.h>

#include <algorithm>
#include <cmath>

#include "platform/core/engine.hpp"
#include "platform/device/device.hpp"
#include "platform/sprites/screen_2d.hpp"
#include "platform/ui/ui_canvas.hpp"

void UI_SlideIn::describe(rw::TypeBuilder<UI_SlideIn>& t) {
    t.enumField("slideType", &UI_SlideIn::slideType, {"FromBottom", "FromTop", "FromLeft", "FromRight"})
        .field("smooth", &UI_SlideIn::smooth)
        .method("OpenWindow", &UI_SlideIn::OpenWindow)
        .method("CloseWindow", &UI_SlideIn::CloseWindow);
    t.check([](const UI_SlideIn& s, rw::ContractReport& report) {
        if (!s.gameObject().getComponent<rw::UiRect>()) report.breach("the panel has no UiRect to slide");
        // The negated test also catches NaN, which `smooth <= 0` would let through.
        if (!(s.smooth > 0))
            report.breach(
                fmt::format("smooth must be above 0 (it is {:g}): the panel would stay off the screen", s.smooth));
    });
}

void UI_SlideIn::awake() {
    rectObject = gameObject().getComponent<rw::UiRect>();
    // Both positions are taken before OpenWindow displaces the panel, so the resting place is not
    // lost.
    if (rw::UiRect* rect = rectObject.get()) startingPosition = anchoredPosition = rect->anchoredPosition();
}

void UI_SlideIn::onEnable() { OpenWindow(); }

rw::Vec2 UI_SlideIn::screenSize() const {
    rw::Vec2 pixels{0};
    if (const auto* screen = engine().system<rw::Screen2D>()) pixels = screen->screenSize();
    if (const auto* device = engine().service<rw::Device>(); pixels.x <= 0 && device)
        pixels = {float(device->screenWidth()), float(device->screenHeight())};
    // The anchored position is in canvas units, so one screen is the screen's size in those units.
    const rw::UiCanvas* canvas = nullptr;
    // The walk starts at the panel itself and stops at the nearest canvas above it.
    for (const rw::GameObject* o = &gameObject(); o && !canvas; o = o->parent())
        canvas = o->getComponent<rw::UiCanvas>();
    if (pixels.x <= 0 || pixels.y <= 0) return canvas ? canvas->referenceResolution : rw::Vec2{1280, 720};
    return canvas ? canvas->size(pixels) : pixels;
}

float UI_SlideIn::smoothStep(float from, float to, float t) {
    // A `smooth` above 1 counts as 1, which lands on the goal in one frame.
    t = std::clamp(t, 0.f, 1.f);
    // With t = 0.25 the share is 0.0625 * 2.5 = 0.15625, so a panel 720 units away covers 112.5 in
    // the first frame.
    return from + (to - from) * (t * t * (3 - 2 * t));
}

void UI_SlideIn::place() {
    if (rw::UiRect* rect = rectObject.get()) rect->setAnchoredPosition(startingPosition);
}

void UI_SlideIn::OpenWindow() {
    const rw::Vec2 screen = screenSize();
    switch (slideType) {
    case SlideType::FromBottom:
        startingPosition.y -= screen.y;
        break;
    case SlideType::FromTop:
        startingPosition.y += screen.y;
        break;
    case SlideType::FromLeft:
        startingPosition.x -= screen.x;
        break;
    case SlideType::FromRight:
        startingPosition.x += screen.x;
        break;
    }
    place();
}

// On a screen 720 units high the goal becomes y = 900.
void UI_SlideIn::CloseWindow() { anchoredPosition.y = 1.25f * screenSize().y; }

void UI_SlideIn::update() {
    if (slideType == SlideType::FromLeft || slideType == SlideType::FromRight)
        startingPosition.x = smoothStep(startingPosition.x, anchoredPosition.x, smooth);
    else
        startingPosition.y = smoothStep(startingPosition.y, anchoredPosition.y, smooth);
    place();
}

/*
 * Keeps an on/off state and mirrors it in a checkmark object and a sprite. A click arrives through
 * activate() and setIsOn(), which stores the state, updates the look and then calls the handler;
 * waking up only updates the look.
 */
#include "platform/ui/ui_toggle.hpp"

#include "platform/core/world.hpp"
#include "platform/sprites/method_binding.hpp"
#include "platform/sprites/sprite_library.hpp"
#include "platform/ui/ui_image.hpp"

namespace rw {

void UiToggle::setIsOn(bool on, bool notify) {
    // Setting the state it already has does nothing, so a handler that sets the same value again
    // does not loop.
    if (isOn == on) return;
    isOn = on;
    // Done before the handler runs, so the handler finds both isOn and the visuals up to date.
    showState();
    if (notify)
        callBound(world(), onValueChangedTarget, onValueChanged, isOn ? 1 : 0,
                  "UiToggle on '" + gameObject().name() + "'");
}

void UiToggle::showState() {
    if (GameObject* mark = world().get(checkmark)) mark->setActive(isOn);
    const std::string& path = isOn ? onSprite : offSprite;
    // An empty path leaves the image with the sprite it has.
    if (auto* image = gameObject().getComponent<UiImage>(); image && !path.empty()) image->setSprite(path);
}

void UiToggle::describe(TypeBuilder<UiToggle>& t) {
    describeSelectable(t);
    t.field("isOn", &UiToggle::isOn)
        .field("onValueChanged", &UiToggle::onValueChanged)
        .field("onValueChangedTarget", &UiToggle::onValueChangedTarget)
        .field("checkmark", &UiToggle::checkmark)
        .field("onSprite", &UiToggle::onSprite)
        .field("offSprite", &UiToggle::offSprite);
    t.check([](const UiToggle& g, ContractReport& r) {
        checkBound(g.world(), g.onValueChangedTarget, g.onValueChanged, "onValueChanged", r);
        const SpriteLibrary& lib = spriteLibraryOf(g.engine());
        for (const auto& [field, path] : {std::pair{"onSprite", &g.onSprite}, std::pair{"offSprite", &g.offSprite}}) {
            // An empty path is allowed, as showState() skips it.
            if (path->empty()) continue;
            const std::string why = lib.whyMissing(*path);
            if (!why.empty()) r.breach(std::string(field) + ": " + why);
        }
    });
}

}  // namespace rw

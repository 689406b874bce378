/*
 * Changes an image's sprite or its rectangle's size with the help of the sprite library, and
 * describes the fields. The sprite is kept as a path and looked up again at each use, so setSprite
 * only has to test that the path is known.
 */
#include "platform/ui/ui_image.hpp"

#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/sprites/sprite_library.hpp"
#include "platform/ui/ui_rect.hpp"

namespace rw {

bool UiImage::setSprite(const std::string& path) {
    const SpriteLibrary& lib = spriteLibraryOf(engine());
    // An empty path skips the lookup: it is valid and turns the image into a plain colour.
    if (!path.empty() && !lib.find(path)) {
        log::error("UiImage on '{}': {}", gameObject().name(), lib.whyMissing(path));
        return false;
    }
    sprite = path;
    return true;
}

void UiImage::setNativeSize() {
    const SpriteHandle h = spriteLibraryOf(engine()).find(sprite);
    auto* rect = gameObject().getComponent<UiRect>();
    // Without a known sprite or a UiRect nothing changes and nothing is logged.
    if (!h || !rect) return;
    // Pinned anchors, so the size is the sprite's whatever the parent's size.
    rect->anchorMax = rect->anchorMin;
    rect->sizeDelta = h.size();
}

void UiImage::describe(TypeBuilder<UiImage>& t) {
    t.field("sprite", &UiImage::sprite)
        .field("color", &UiImage::color)
        .field("raycastTarget", &UiImage::raycastTarget)
        .field("sliced", &UiImage::sliced)
        .field("preserveAspect", &UiImage::preserveAspect);
    t.check([](const UiImage& i, ContractReport& r) {
        if (i.sprite.empty()) return;
        const std::string why = spriteLibraryOf(i.engine()).whyMissing(i.sprite);
        if (!why.empty()) r.breach("sprite: " + why);
    });
}

}  // namespace rw

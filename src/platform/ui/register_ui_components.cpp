/*
 * Adds the UI component types to the registry it is given, one call per type; a new UI component
 * needs its own line here before scene files can name it.
 */
#include "platform/ui/register_ui_components.hpp"

#include "platform/ui/ui_button.hpp"
#include "platform/ui/ui_camera.hpp"
#include "platform/ui/ui_canvas.hpp"
#include "platform/ui/ui_image.hpp"
#include "platform/ui/ui_raw_image.hpp"
#include "platform/ui/ui_rect.hpp"
#include "platform/ui/ui_slider.hpp"
#include "platform/ui/ui_text.hpp"
#include "platform/ui/ui_toggle.hpp"

namespace rw {

void registerUiComponents(TypeRegistry& types) {
    types.add<UiCamera>();
    types.add<UiCanvas>();
    types.add<UiRect>();
    types.add<UiImage>();
    types.add<UiRawImage>();
    types.add<UiText>();
    types.add<UiButton>();
    types.add<UiToggle>();
    types.add<UiSlider>();
}

}  // namespace rw

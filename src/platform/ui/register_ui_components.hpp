#pragma once

namespace rw {

class TypeRegistry;

/// UI toolkit types for scene files: UiCamera, UiCanvas, UiRect, UiImage, UiRawImage, UiText, UiButton,
/// UiToggle, UiSlider.
void registerUiComponents(TypeRegistry& types);

}  // namespace rw

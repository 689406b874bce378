#pragma once
#include "platform/core/component.hpp"
#include "platform/core/math.hpp"

namespace rw {

enum class CameraClear { Sky, Color, Depth, Nothing };

/// A perspective view from its object, looking along the object's forward (+z) with +x to the right of
/// the picture. Active cameras draw in ascending `depth`; a later one draws over an earlier one.
class Camera : public Component {
    RW_COMPONENT(Camera)
public:
    float fov = 60;  ///< vertical, degrees
    float nearClip = 0.3f;
    float farClip = 1000;
    int depth = 0;
    CameraClear clear = CameraClear::Sky;
    Color clearColor{0.19f, 0.3f, 0.47f, 1};
    /// Bit n draws the objects of layer n; -1 draws every layer, 0 none (a camera that only clears, as the
    /// HUD's does).
    int cullingMask = -1;

    static void describe(TypeBuilder<Camera>& t);
    Mat4 viewMatrix() const;
    bool drawsLayer(int layer) const { return layer >= 0 && layer < 32 && (cullingMask >> layer) & 1; }
    Mat4 projectionMatrix(float aspect) const;
};

}  // namespace rw

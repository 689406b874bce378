#include "platform/render/camera.hpp"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/game_object.hpp"

namespace rw {

void Camera::describe(TypeBuilder<Camera>& t) {
    t.field("fov", &Camera::fov);
    t.field("near", &Camera::nearClip);
    t.field("far", &Camera::farClip);
    t.field("depth", &Camera::depth);
    t.enumField("clear", &Camera::clear, {"sky", "color", "depth", "nothing"});
    t.field("clearColor", &Camera::clearColor);
    t.field("cullingMask", &Camera::cullingMask);
}

Mat4 Camera::viewMatrix() const {
    const GameObject& o = gameObject();
    const Vec3 eye = o.position();
    const Quat q = o.rotation();
    const Mat4 look = glm::lookAt(eye, eye + q * Vec3(0, 0, 1), q * Vec3(0, 1, 0));
    // The scene's axes put +x on the right when looking along +z; a right-handed view would show it on the
    // left, so the view mirrors x (and the renderer flips its front-face winding to match).
    return glm::scale(Mat4(1), Vec3(-1, 1, 1)) * look;
}

Mat4 Camera::projectionMatrix(float aspect) const {
    const float n = std::max(nearClip, 0.001f), f = std::max(farClip, n + 0.01f);
    return glm::perspective(glm::radians(std::clamp(fov, 1.f, 179.f)), std::max(aspect, 0.01f), n, f);
}

}  // namespace rw

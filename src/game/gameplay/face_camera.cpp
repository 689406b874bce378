#include "game/gameplay/face_camera.hpp"

#include <cmath>

#include "platform/core/world.hpp"

void FaceCamera::describe(rw::TypeBuilder<FaceCamera>& t) {
    t.field("camera", &FaceCamera::camera);
    t.check([](const FaceCamera& f, rw::ContractReport& report) {
        if (!f.world().get(f.camera)) report.breach("camera names no object");
    });
}

// Text reads along the object's +x for a camera looking down its +z: +z points away from the camera.
void FaceCamera::lateUpdate() {
    const rw::GameObject* cam = world().get(camera);
    if (!cam) return;
    const rw::Vec3 away = gameObject().position() - cam->position();
    if (away.x * away.x + away.z * away.z < 1e-6f) return;
    const float yaw = std::atan2(away.x, away.z);
    gameObject().setRotation(glm::angleAxis(yaw, rw::Vec3(0, 1, 0)));
}

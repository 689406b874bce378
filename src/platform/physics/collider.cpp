/*
 * Passes enabling and disabling on to the physics scene, which queues an arrival for later but
 * removes a collider at once. Without a scene the calls do nothing.
 */
#include "platform/physics/collider.hpp"

#include "platform/physics/detail/physics_scene.hpp"

namespace rw {

void Collider::onEnable() {
    if (auto* scene = detail::PhysicsScene::of(*this)) scene->colliderEnabled(*this);
}

void Collider::onDisable() {
    if (auto* scene = detail::PhysicsScene::of(*this)) scene->colliderDisabled(*this);
}

void Collider::rebuild() {
    if (!isActiveAndEnabled()) return;
    if (auto* scene = detail::PhysicsScene::of(*this)) {
        scene->colliderDisabled(*this);
        scene->colliderEnabled(*this);
    }
}

}  // namespace rw

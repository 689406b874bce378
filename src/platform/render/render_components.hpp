#pragma once
#include "platform/core/type_info.hpp"

namespace rw {

/// Registers MeshRenderer, Camera, DirectionalLight, Environment, ParticleSystem, Animation, Animator,
/// TextMesh, ModelInstance, OrbitCamera and UvScroll for scene files.
void registerRenderComponents(TypeRegistry& types);

}  // namespace rw

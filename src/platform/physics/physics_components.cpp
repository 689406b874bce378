/*
 * Adds the physics components to the registry the caller passes in, one call per type. A further
 * component type needs its own include and its own add line here to be registered by this
 * function.
 */
#include "platform/physics/physics_components.hpp"

#include "platform/physics/box_collider.hpp"
#include "platform/physics/capsule_collider.hpp"
#include "platform/physics/character_controller.hpp"
#include "platform/physics/cylinder_collider.hpp"
#include "platform/physics/mesh_collider.hpp"
#include "platform/physics/rigidbody.hpp"
#include "platform/physics/sphere_collider.hpp"
#include "platform/physics/terrain_collider.hpp"

namespace rw {

void registerPhysicsComponents(TypeRegistry& types) {
    types.add<Rigidbody>();
    types.add<BoxCollider>();
    types.add<SphereCollider>();
    types.add<CapsuleCollider>();
    types.add<CylinderCollider>();
    types.add<MeshCollider>();
    types.add<TerrainCollider>();
    types.add<CharacterController>();
}

}  // namespace rw

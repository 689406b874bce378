#pragma once

namespace rw {

class TypeRegistry;

/// Makes the physics component types known to scene files: Rigidbody, the colliders and CharacterController.
void registerPhysicsComponents(TypeRegistry& types);

}  // namespace rw

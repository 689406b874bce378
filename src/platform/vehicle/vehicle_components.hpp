#pragma once

namespace rw {

class TypeRegistry;

/// Makes VehicleController and ChaseCamera known to scene files.
void registerVehicleComponents(TypeRegistry& types);

}  // namespace rw

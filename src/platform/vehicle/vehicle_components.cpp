/*
 * Adds three component types, the engine sound among them, to the registry the caller passes in,
 * keeping no state.
 */
#include "platform/vehicle/vehicle_components.hpp"

#include "platform/vehicle/chase_camera.hpp"
#include "platform/vehicle/engine_sound.hpp"
#include "platform/vehicle/vehicle_controller.hpp"

namespace rw {

void registerVehicleComponents(TypeRegistry& types) {
    types.add<VehicleController>();
    types.add<ChaseCamera>();
    types.add<EngineSound>();
}

}  // namespace rw

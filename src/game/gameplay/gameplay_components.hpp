#pragma once

namespace rw {
class TypeRegistry;
}

/// Makes the play scene's components known to scene files by name: GameController, TimeHandler, PlayerDriver, HudKeys.
void registerGameplayComponents(rw::TypeRegistry& types);

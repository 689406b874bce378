#pragma once

namespace rw {
class TypeRegistry;
}

/// Makes the play scene's components known to scene files by name: GameController, TimeHandler, PlayerDriver, HudKeys;
/// and the level-end cutscenes' clips known to the clip animations; adds the game's pictures (the mission
/// panel's) to the standard sprite library.
void registerGameplayComponents(rw::TypeRegistry& types);

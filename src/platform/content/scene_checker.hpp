#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/core/scene_manager.hpp"
#include "platform/core/type_info.hpp"

namespace rw {

class Engine;

/// Loads every scene of the list, in order, into one scratch engine (so objects kept across loads carry on
/// as they do in play) and checks each component's contract against the scene it was loaded into. Returns
/// one line per breach, `file:line: <Type> on '<object>': <what>` at the component's entry, and one line per
/// scene that fails to load (its one line). Empty when all is well. `setUp`, when given, runs once on the
/// scratch engine before the first load, to provide the services and systems components reach for on waking.
std::vector<std::string> checkScenes(const std::vector<SceneEntry>& scenes, const TypeRegistry& types,
                                     const std::function<void(Engine&)>& setUp = {});

}  // namespace rw

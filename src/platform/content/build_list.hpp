#pragma once
#include <string>
#include <vector>

#include "platform/core/scene_manager.hpp"

namespace rw {

/// `<contentRoot>/scenes/build.yaml`, the game's build list.
std::string buildListPath(const std::string& contentRoot);

/// Reads a build list, `scenes: [{index: 0, name: MainMenu, file: MainMenu.yaml}, ...]`, in file order. Each
/// file is relative to the build list's folder. Fails (file:line) for a fault, a repeated index or a repeated
/// name among them.
Result<std::vector<SceneEntry>> readBuildList(const std::string& path);

}  // namespace rw

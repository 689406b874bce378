#pragma once
#include "app/app_options.hpp"

namespace app {

/// Sets up the engine, its services and the first scene, runs the frames, and returns the exit status.
int runGame(const AppOptions& options);

}  // namespace app

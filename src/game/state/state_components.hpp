#pragma once
#include "platform/core/type_info.hpp"

/// Makes the game-state components known to scene files by name.
void registerStateComponents(rw::TypeRegistry& types);

#pragma once
#include "platform/core/type_info.hpp"

/// Makes the ad components known to scene files by name.
void registerAdsComponents(rw::TypeRegistry& types);

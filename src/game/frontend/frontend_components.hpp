#pragma once
#include "platform/core/type_info.hpp"

/// Makes the front end's components known to scene files by name: the two main menus and their panels, both
/// level selections, the rate-us prompt, the free-drive menu and its track, and the small scene glue they
/// use. The loading screen registers with the play scene's components.
void registerFrontendComponents(rw::TypeRegistry& types);

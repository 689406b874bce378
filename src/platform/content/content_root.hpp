#pragma once
#include <string>

namespace rw {

/// The content folder (scenes/, prefabs/), first found of:
///  1. the RW_CONTENT_DIR environment variable, when set and not empty, as it stands;
///  2. `content/` beside the executable or in one of its six nearest ancestors, when it holds
///     scenes/build.yaml (covers build/<preset>/src/app/ and an unpacked folder alike);
///  3. the source tree's content/ the program was built from.
std::string findContentRoot();

/// The rule of findContentRoot with its inputs given (for tests): `env` may be null, `exeDir` empty.
std::string locateContentRoot(const char* env, const std::string& exeDir, const std::string& builtIn);

}  // namespace rw

#pragma once
#include <string>

namespace rw {

/// The content folder (scenes/, prefabs/), first found of:
///  1. the ROADWRIGHT_CONTENT environment variable, when set and not empty, as it stands;
///  2. `share/games/roadwright/` beside the executable's folder (`PREFIX/games/roadwright` or
///     `PREFIX/bin/roadwright` installed into any prefix), when it holds scenes/build.yaml;
///  3. `content/` beside the executable or in one of its six nearest ancestors, when it holds
///     scenes/build.yaml (covers build/<preset>/src/app/ and an unpacked folder alike);
///  4. the source tree's content/ the program was built from.
std::string findContentRoot();

/// The rule of findContentRoot with its inputs given (for tests): `env` may be null, `exeDir` empty.
std::string locateContentRoot(const char* env, const std::string& exeDir, const std::string& builtIn);

}  // namespace rw

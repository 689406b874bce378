#pragma once
#include <string>
#include <vector>

namespace rw::content {

/// " (did you mean 'X'?)" when one known name is a likely typo of `wrong` (case or a few letters off), else "".
std::string suggestName(const std::string& wrong, const std::vector<std::string>& known);

}  // namespace rw::content

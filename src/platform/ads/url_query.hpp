#pragma once
// Links built from settings and identifiers: the base address as written in the settings, and the query's
// values percent-encoded, so an identifier can never change where a link goes.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace rw {

/// Percent-encodes everything but the unreserved characters A-Z a-z 0-9 - . _ ~.
std::string percentEncode(std::string_view text);

/// `base` followed by "?key=value&..." with keys and values encoded; `base` is used as it stands.
std::string addressWithQuery(std::string_view base, const std::vector<std::pair<std::string, std::string>>& query);

}  // namespace rw

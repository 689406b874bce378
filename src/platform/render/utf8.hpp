#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace rw {

/// Code points of UTF-8 text; each malformed byte (stray continuation, overlong form, surrogate, beyond
/// U+10FFFF, cut-off sequence) becomes U+FFFD and decoding goes on with the next byte.
std::vector<uint32_t> decodeUtf8(const std::string& text);

}  // namespace rw

#pragma once
// Text quoted from a file or the command line may hold control or binary bytes; on a terminal they move the
// cursor, change colours or garble the line. Messages pass such text through printable() first.
#include <string>
#include <string_view>

namespace rw {

/// `text` with every control byte, DEL and byte that is not part of valid UTF-8 written as \xNN, so the
/// message stays one readable line. Valid UTF-8 letters pass unchanged.
std::string printable(std::string_view text);

}  // namespace rw

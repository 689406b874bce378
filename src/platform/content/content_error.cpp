/*
 * Formats the what() text in the base class, which is initialised before the members, so the
 * strings are still whole when they are moved afterwards.
 */
#include "platform/content/content_error.hpp"

namespace rw {

ContentError::ContentError(std::string file, int line, std::string message)
    : std::runtime_error(file + ":" + std::to_string(line) + ": " + message),
      m_file(std::move(file)),
      m_line(line),
      m_message(std::move(message)) {}

}  // namespace rw

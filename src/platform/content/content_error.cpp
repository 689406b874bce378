#include "platform/content/content_error.hpp"

#include "platform/core/printable.hpp"

namespace rw {

// Messages quote the file's own text, which may hold any bytes: they are escaped here, once for every reader.
ContentError::ContentError(std::string file, int line, std::string message)
    : std::runtime_error(printable(file + ":" + std::to_string(line) + ": " + message)),
      m_file(std::move(file)),
      m_line(line),
      m_message(printable(message)) {}

}  // namespace rw

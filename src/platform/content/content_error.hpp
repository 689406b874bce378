#pragma once
#include <stdexcept>
#include <string>

namespace rw {

/// A fault in a content file. what() is exactly "file:line: message", so it can be printed as it stands and
/// an editor can jump to the spot.
class ContentError : public std::runtime_error {
public:
    ContentError(std::string file, int line, std::string message);

    const std::string& file() const { return m_file; }
    int line() const { return m_line; }
    const std::string& message() const { return m_message; }

private:
    std::string m_file;
    int m_line;
    std::string m_message;
};

}  // namespace rw

#pragma once
// The debug log: plain information and error lines. Only fmt is included here, so every file that logs stays
// cheap to compile; the sink behind it lives in log.cpp.
#include <fmt/core.h>

#include <string>
#include <utility>

namespace rw::log {

enum class Level { Trace, Debug, Info, Warn, Error };

void write(Level level, const std::string& line);
bool enabled(Level level);

template <typename... Args>
void info(fmt::format_string<Args...> f, Args&&... args) {
    if (enabled(Level::Info)) write(Level::Info, fmt::format(f, std::forward<Args>(args)...));
}
template <typename... Args>
void warn(fmt::format_string<Args...> f, Args&&... args) {
    if (enabled(Level::Warn)) write(Level::Warn, fmt::format(f, std::forward<Args>(args)...));
}
template <typename... Args>
void error(fmt::format_string<Args...> f, Args&&... args) {
    if (enabled(Level::Error)) write(Level::Error, fmt::format(f, std::forward<Args>(args)...));
}
template <typename... Args>
void debug(fmt::format_string<Args...> f, Args&&... args) {
    if (enabled(Level::Debug)) write(Level::Debug, fmt::format(f, std::forward<Args>(args)...));
}

/// "trace", "debug", "info", "warn", "error", "off"; false for anything else.
bool setLevel(const std::string& level);
/// Plain "level: message" lines on stderr, no timestamps, so logs diff cleanly between runs.
void usePlainFormat();

}  // namespace rw::log

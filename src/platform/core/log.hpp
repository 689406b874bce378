#pragma once
// The debug log: plain information and error lines.
#include <spdlog/spdlog.h>

namespace rw::log {

template <typename... Args>
void info(spdlog::format_string_t<Args...> fmt, Args&&... args) { spdlog::info(fmt, std::forward<Args>(args)...); }
template <typename... Args>
void warn(spdlog::format_string_t<Args...> fmt, Args&&... args) { spdlog::warn(fmt, std::forward<Args>(args)...); }
template <typename... Args>
void error(spdlog::format_string_t<Args...> fmt, Args&&... args) { spdlog::error(fmt, std::forward<Args>(args)...); }
template <typename... Args>
void debug(spdlog::format_string_t<Args...> fmt, Args&&... args) { spdlog::debug(fmt, std::forward<Args>(args)...); }

/// "trace", "debug", "info", "warn", "error", "off"; false for anything else.
bool setLevel(const std::string& level);
/// Plain "message" lines on stderr, no timestamps, so logs diff cleanly between runs.
void usePlainFormat();

}  // namespace rw::log

#include "platform/core/log.hpp"

#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

#include "platform/core/printable.hpp"

namespace rw::log {

namespace {
spdlog::level::level_enum toSpd(Level level) {
    switch (level) {
        case Level::Trace: return spdlog::level::trace;
        case Level::Debug: return spdlog::level::debug;
        case Level::Info: return spdlog::level::info;
        case Level::Warn: return spdlog::level::warn;
        case Level::Error: return spdlog::level::err;
    }
    return spdlog::level::info;
}
}  // namespace

// The default logger is looked up at each call, so tests can swap in a capturing one. Lines often quote a
// file's text or a path, so their bytes are escaped before they reach a terminal.
void write(Level level, const std::string& line) {
    spdlog::default_logger_raw()->log(toSpd(level), printable(line));
}
bool enabled(Level level) { return spdlog::default_logger_raw()->should_log(toSpd(level)); }

bool setLevel(const std::string& level) {
    const auto parsed = spdlog::level::from_str(level);
    // spdlog parses an unknown name as off, so the text itself tells the two apart: "loud" is
    // refused, "off" is accepted.
    if (parsed == spdlog::level::off && level != "off") return false;
    spdlog::set_level(parsed);
    return true;
}

void usePlainFormat() {
    // Call once: spdlog registers the logger by name and throws if that name is already taken.
    auto logger = spdlog::stderr_logger_st("roadwright");
    logger->set_pattern("%l: %v");
    spdlog::set_default_logger(logger);
}

}  // namespace rw::log

#include "platform/core/log.hpp"

#include <spdlog/sinks/stdout_sinks.h>

namespace rw::log {

bool setLevel(const std::string& level) {
    const auto parsed = spdlog::level::from_str(level);
    if (parsed == spdlog::level::off && level != "off") return false;
    spdlog::set_level(parsed);
    return true;
}

void usePlainFormat() {
    auto logger = spdlog::stderr_logger_st("roadwright");
    logger->set_pattern("%l: %v");
    spdlog::set_default_logger(logger);
}

}  // namespace rw::log

#pragma once
// Collects the debug log's lines while it lives, so tests can check what a bad request reports. The debug
// level is on meanwhile: the behaviour's own trace lines are written there.
#include <spdlog/sinks/ostream_sink.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace rw::test {

class LogCapture {
public:
    LogCapture() : m_sink(std::make_shared<spdlog::sinks::ostream_sink_st>(m_out)) {
        m_sink->set_pattern("%l: %v");
        auto& logger = *spdlog::default_logger();
        m_level = logger.level();
        logger.set_level(std::min(m_level, spdlog::level::debug));
        logger.sinks().push_back(m_sink);
    }
    ~LogCapture() {
        auto& logger = *spdlog::default_logger();
        auto& sinks = logger.sinks();
        sinks.erase(std::remove(sinks.begin(), sinks.end(), m_sink), sinks.end());
        logger.set_level(m_level);
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> lines() const {
        std::vector<std::string> out;
        std::istringstream in(m_out.str());
        // A message containing a newline comes back as several entries, and only its first has the
        // level prefix.
        for (std::string line; std::getline(in, line);) out.push_back(line);
        return out;
    }

private:
    std::ostringstream m_out;
    std::shared_ptr<spdlog::sinks::ostream_sink_st> m_sink;
    spdlog::level::level_enum m_level = spdlog::level::info;
};

}  // namespace rw::test

/*
 * Hooks an extra sink onto spdlog's default logger that writes into a string stream, which is
 * split into lines on demand; the default logger must stay the same object from construction to
 * destruction.
 */
#pragma once
// Collects the debug log's lines while it lives, so tests can check what a bad request reports.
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
        // Drops the timestamp so tests can compare whole lines: a warning "bad id" reads "warning:
        // bad id".
        m_sink->set_pattern("%l: %v");
        spdlog::default_logger()->sinks().push_back(m_sink);
    }
    ~LogCapture() {
        auto& sinks = spdlog::default_logger()->sinks();
        // The logger shares ownership of the sink, so without this it would keep writing to the
        // destroyed m_out.
        sinks.erase(std::remove(sinks.begin(), sinks.end(), m_sink), sinks.end());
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
    // Holds a reference to m_out, so it is declared after it.
    std::shared_ptr<spdlog::sinks::ostream_sink_st> m_sink;
};

}  // namespace rw::test

#pragma once
#include <string>
#include <sys/types.h>
#include <vector>

#include "platform/core/result.hpp"
#include "platform/device/url_policy.hpp"

namespace rw {

/// Opens links in the browser or store app: the system's opener program is started directly with the address
/// as its one argument (never through a shell), and only for addresses the policy allows.
class UrlOpener {
public:
    explicit UrlOpener(UrlPolicy policy = {}, std::string program = "xdg-open");
    ~UrlOpener();
    UrlOpener(const UrlOpener&) = delete;
    UrlOpener& operator=(const UrlOpener&) = delete;

    /// Starts the opener; fails with "refused 'URL': why" or "cannot start 'PROGRAM': why".
    Status open(const std::string& url);
    /// Waits for every opener started so far and returns how many of those started since the last wait
    /// exited with status 0.
    int waitForChildren();

private:
    void reapFinished();

    UrlPolicy m_policy;
    std::string m_program;
    std::vector<pid_t> m_children;
    int m_succeeded = 0;  ///< openers reaped early that exited with status 0
};

}  // namespace rw

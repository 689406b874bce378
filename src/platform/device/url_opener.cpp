#include "platform/device/url_opener.hpp"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>

extern char** environ;

namespace rw {

#ifdef __EMSCRIPTEN__
namespace {
EM_JS(void, open_in_new_tab, (const char* url), { window.open(UTF8ToString(url), "_blank", "noopener"); });
}  // namespace
#endif

UrlOpener::UrlOpener(UrlPolicy policy, std::string program) : m_policy(std::move(policy)), m_program(std::move(program)) {}

UrlOpener::~UrlOpener() { reapFinished(); }  // an opener still running (a browser) is not waited for

Status UrlOpener::open(const std::string& url) {
    reapFinished();
    const Result<std::string> target = m_policy.resolve(url);
    if (!target) return Failure{"refused '" + printableUrl(url) + "': " + target.error()};
#ifdef __EMSCRIPTEN__
    // In the browser a new tab shows it; the page that opens it cannot be reached from there.
    open_in_new_tab(target->c_str());
    ++m_succeeded;
    return {};
#endif
    // The address travels as one argument of its own; no shell ever reads it.
    std::vector<char*> argv{m_program.data(), const_cast<char*>(target->c_str()), nullptr};
    pid_t pid = 0;
    const int err = posix_spawnp(&pid, m_program.c_str(), nullptr, nullptr, argv.data(), environ);
    if (err != 0) return Failure{"cannot start '" + m_program + "': " + std::strerror(err)};
    m_children.push_back(pid);
    return {};
}

void UrlOpener::reapFinished() {
    for (size_t i = 0; i < m_children.size();) {
        int status = 0;
        const pid_t done = waitpid(m_children[i], &status, WNOHANG);
        if (done == m_children[i] && WIFEXITED(status) && WEXITSTATUS(status) == 0) ++m_succeeded;
        // ECHILD means there is no such child left to collect, so its pid is dropped too. A result
        // of 0 means it still runs and stays listed.
        if (done == m_children[i] || (done < 0 && errno == ECHILD)) {
            m_children.erase(m_children.begin() + long(i));
        } else {
            // Only a kept pid advances the index, because erase moves the next one into slot i.
            ++i;
        }
    }
}

int UrlOpener::waitForChildren() {
    int succeeded = m_succeeded;
    m_succeeded = 0;
    for (pid_t pid : m_children) {
        int status = 0;
        pid_t done;
        do {
            // This wait blocks, so a signal can interrupt it; EINTR just means waiting again.
            done = waitpid(pid, &status, 0);
        } while (done < 0 && errno == EINTR);
        if (done == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0) ++succeeded;
    }
    m_children.clear();
    return succeeded;
}

}  // namespace rw

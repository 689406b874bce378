/*
 * Decides which addresses may be opened and in what form. An address is first checked for control
 * characters, then its scheme selects the outcome: web links pass unchanged, store links are
 * rebuilt on the configured page, the rest fail with a reason. Escaping for the log is separate
 * and leaves the address itself untouched.
 */
#include "platform/device/url_policy.hpp"

#include <cctype>

#include <fmt/format.h>

namespace rw {

namespace {

bool isControl(unsigned char c) { return c < 0x20 || c == 0x7f; }

std::string lower(std::string s) {
    for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

/// "scheme://host..." with a non-empty host; the scheme in lower case, or empty when malformed.
std::string schemeOf(const std::string& url) {
    const size_t colon = url.find(':');
    // The first colon must begin "://", so "mailto:x" and "host:80/a" both count as malformed.
    if (colon == 0 || colon == std::string::npos || url.compare(colon, 3, "://") != 0) return {};
    for (size_t i = 0; i < colon; ++i) {
        const unsigned char c = static_cast<unsigned char>(url[i]);
        if (!std::isalnum(c) && c != '+' && c != '-' && c != '.') return {};
    }
    const size_t host = colon + 3;
    if (host >= url.size() || url[host] == '/' || url[host] == '?' || url[host] == '#') return {};
    return lower(url.substr(0, colon));
}

}  // namespace

Result<std::string> UrlPolicy::resolve(const std::string& url) const {
    for (unsigned char c : url)
        if (isControl(c)) return Failure{"it holds a control character"};
    const std::string scheme = schemeOf(url);
    if (scheme.empty()) return Failure{"it is not of the form scheme://host"};
    if (scheme == "http" || scheme == "https") return url;
    if (!storeScheme.empty() && scheme == lower(storeScheme)) {
        if (lower(storePageBase).rfind("https://", 0) != 0) return Failure{"store links have no https store page set"};
        return storePageBase + url.substr(scheme.size() + 3);
    }
    return Failure{"scheme '" + scheme + "' is not allowed"};
}

std::string printableUrl(const std::string& url) {
    std::string out;
    for (unsigned char c : url) {
        // Backslashes are escaped too, so a literal "\x0a" in the address cannot be mistaken for
        // an escaped newline.
        if (isControl(c) || c == '\\')
            out += fmt::format("\\x{:02x}", unsigned(c));
        else
            out += char(c);
    }
    return out;
}

}  // namespace rw

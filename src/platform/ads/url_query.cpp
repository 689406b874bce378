/*
 * Builds addresses by appending percent-encoded keys and values to a base that is copied
 * unchanged.
 */
#include "platform/ads/url_query.hpp"

namespace rw {

std::string percentEncode(std::string_view text) {
    static const char hex[] = "0123456789ABCDEF";
    std::string out;
    // Works on unsigned bytes, so the shift below stays within 0..15; a UTF-8 é becomes %C3%A9.
    for (unsigned char c : text) {
        const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                                c == '-' || c == '.' || c == '_' || c == '~';
        if (unreserved) {
            out += char(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

std::string addressWithQuery(std::string_view base, const std::vector<std::pair<std::string, std::string>>& query) {
    std::string out(base);
    // A base that already has a query is continued with '&'. An empty list returns the base alone.
    char separator = out.find('?') == std::string::npos ? '?' : '&';
    for (const auto& [key, value] : query) {
        out += separator;
        out += percentEncode(key);
        out += '=';
        out += percentEncode(value);
        separator = '&';
    }
    return out;
}

}  // namespace rw

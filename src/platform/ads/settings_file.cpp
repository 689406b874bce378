#include "platform/ads/settings_file.hpp"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>

#include "platform/core/printable.hpp"
#include "platform/core/text_file.hpp"

namespace rw {
namespace {

/// Our settings files are a few hundred bytes.
constexpr size_t kMaxSettingsBytes = 1 << 20;

std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

bool validKey(std::string_view key) {
    if (key.empty()) return false;
    for (char c : key)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.' || c == '-')) return false;
    return true;
}

// A scalar: "quoted" (no escapes needed by our settings) or plain up to a " #" comment.
bool scalar(std::string_view raw, std::string& out, std::string& why) {
    raw = trim(raw);
    if (!raw.empty() && raw.front() == '"') {
        const size_t close = raw.find('"', 1);
        if (close == std::string_view::npos) {
            why = "unterminated quoted value";
            return false;
        }
        std::string_view rest = trim(raw.substr(close + 1));
        if (!rest.empty() && rest.front() != '#') {
            why = "unexpected text after the quoted value";
            return false;
        }
        out = std::string(raw.substr(1, close - 1));
        return true;
    }
    const size_t comment = raw.find(" #");
    if (comment != std::string_view::npos) raw = trim(raw.substr(0, comment));
    out = std::string(raw);
    return true;
}

bool list(std::string_view raw, std::vector<std::string>& out, std::string& why) {
    raw = trim(raw);
    size_t close = 1;
    for (bool quoted = false; close < raw.size() && (quoted || raw[close] != ']'); ++close) quoted ^= raw[close] == '"';
    if (close == raw.size()) close = std::string_view::npos;
    if (close == std::string_view::npos) {
        why = "a list must close with ']' on the same line";
        return false;
    }
    std::string_view rest = trim(raw.substr(close + 1));
    if (!rest.empty() && rest.front() != '#') {
        why = "unexpected text after the list";
        return false;
    }
    std::string_view body = trim(raw.substr(1, close - 1));
    if (body.empty()) return true;
    while (true) {
        // The item ends at the first comma outside quotes.
        size_t comma = 0;
        bool quoted = false;
        while (comma < body.size() && (quoted || body[comma] != ',')) quoted ^= body[comma++] == '"';
        std::string item;
        if (!scalar(body.substr(0, comma), item, why)) return false;
        if (item.empty()) {
            why = "empty list item";
            return false;
        }
        out.push_back(std::move(item));
        if (comma == body.size()) return true;
        body = body.substr(comma + 1);
    }
}

}  // namespace

bool SettingsEntry::number(double lo, double hi, double& out) const {
    if (isList || value.empty()) return false;
    errno = 0;
    char* end = nullptr;
    const double v = std::strtod(value.c_str(), &end);
    if (errno != 0 || end != value.c_str() + value.size() || !std::isfinite(v) || v < lo || v > hi) return false;
    out = v;
    return true;
}

bool SettingsEntry::number(float lo, float hi, float& out) const {
    double v = 0;
    if (!number(double(lo), double(hi), v)) return false;
    out = float(v);
    return true;
}

bool SettingsEntry::integer(int lo, int hi, int& out) const {
    double v = 0;
    if (!number(double(lo), double(hi), v) || v != std::floor(v)) return false;
    out = int(v);
    return true;
}

bool SettingsEntry::flag(bool& out) const {
    const bool yes = value == "true" || value == "yes" || value == "on" || value == "1";
    const bool no = value == "false" || value == "no" || value == "off" || value == "0";
    if (isList || (!yes && !no)) return false;
    out = yes;
    return true;
}

std::optional<SettingsFile> SettingsFile::parse(std::string_view text, std::string name, std::string* error) {
    SettingsFile file;
    file.m_name = std::move(name);
    int lineNo = 0;
    auto fail = [&](const std::string& why) -> std::optional<SettingsFile> {
        if (error) *error = printable(file.m_name + ":" + std::to_string(lineNo) + ": " + why);
        return std::nullopt;
    };
    while (!text.empty()) {
        ++lineNo;
        const size_t nl = text.find('\n');
        std::string_view line = text.substr(0, nl);
        text = nl == std::string_view::npos ? std::string_view{} : text.substr(nl + 1);
        for (char c : line)
            if ((static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\r') || c == 0x7f)
                return fail("control character in the line");
        const std::string_view content = trim(line);
        if (content.empty() || content.front() == '#') continue;
        if (line.front() == ' ' || line.front() == '\t') return fail("settings are flat: no indented lines");
        const size_t colon = content.find(':');
        if (colon == std::string_view::npos) return fail("expected 'key: value'");
        SettingsEntry entry;
        entry.line = lineNo;
        entry.key = std::string(trim(content.substr(0, colon)));
        if (!validKey(entry.key)) return fail("'" + entry.key + "' is not a setting name");
        for (const auto& e : file.m_entries)
            if (e.key == entry.key) return fail("'" + entry.key + "' is set twice (first on line " + std::to_string(e.line) + ")");
        const std::string_view raw = trim(content.substr(colon + 1));
        std::string why;
        if (!raw.empty() && raw.front() == '[') {
            entry.isList = true;
            if (!list(raw, entry.items, why)) return fail(why);
        } else if (!scalar(raw, entry.value, why)) {
            return fail(why);
        }
        file.m_entries.push_back(std::move(entry));
    }
    return file;
}

std::optional<SettingsFile> SettingsFile::load(const std::string& path, std::string* error) {
    std::string why;
    const std::optional<std::string> text = readTextFile(path, kMaxSettingsBytes, why);
    if (!text) {
        const std::string prefix = path + ": ";
        const std::string reason = why.rfind(prefix, 0) == 0 ? why.substr(prefix.size()) : why;
        if (error) *error = printable(path + ": cannot read the settings file (" + reason + ")");
        return std::nullopt;
    }
    std::optional<SettingsFile> file = parse(*text, path, error);
    // An empty file (or /dev/null) would leave every setting at nothing without a word.
    if (file && file->m_entries.empty()) {
        if (error) *error = printable(path + ":1: holds no settings");
        return std::nullopt;
    }
    return file;
}

std::string SettingsFile::error(const SettingsEntry& entry, const std::string& message) const {
    return printable(m_name + ":" + std::to_string(entry.line) + ": " + message);
}

}  // namespace rw

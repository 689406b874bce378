/*
 * Reads a flat settings file into a list of entries in file order and checks each value when it is
 * asked for. load() reads the text and hands it to parse(), which looks for control characters,
 * runs the YAML reader and then turns each key of the root map into one entry. Values stay text
 * until number(), integer() or flag() converts them, and those leave the caller's variable
 * untouched when they return false.
 */
#include "platform/ads/settings_file.hpp"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>

#include "platform/content/detail/yaml_document.hpp"
#include "platform/core/printable.hpp"
#include "platform/core/text_file.hpp"

namespace rw {
namespace {

/// Our settings files are a few hundred bytes.
constexpr size_t kMaxSettingsBytes = 1 << 20;

// The character set is ASCII letters and digits plus '_', '.' and '-', so a key with a space or a
// colon in it is refused. The cast is needed because isalnum is undefined for negative char
// values.
bool validKey(std::string_view key) {
    if (key.empty()) return false;
    for (char c : key)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.' || c == '-')) return false;
    return true;
}

/// The first line holding a control character, or 0. libyaml refuses them too, but by byte offset and in
/// its own words; this names the line plainly.
int lineWithControlCharacter(std::string_view text) {
    // Counting starts at 1 so that 0 can mean "none found": "a", newline, "b" and a 0x01 byte give
    // 2. Bytes from 0x80 up pass, which lets UTF-8 text through.
    int line = 1;
    for (char c : text) {
        if (c == '\n') ++line;
        else if ((static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\r') || c == 0x7f) return line;
    }
    return 0;
}

}  // namespace

bool SettingsEntry::number(double lo, double hi, double& out) const {
    // An empty value needs its own test, since strtod consumes nothing there and the end check
    // below would accept it as 0.
    if (isList || value.empty()) return false;
    errno = 0;
    char* end = nullptr;
    const double v = std::strtod(value.c_str(), &end);
    // The end check refuses trailing text such as "5px", and errno catches values out of double's
    // range. NaN passes both range comparisons, so only isfinite stops it.
    if (errno != 0 || end != value.c_str() + value.size() || !std::isfinite(v) || v < lo || v > hi) return false;
    out = v;
    return true;
}

bool SettingsEntry::number(float lo, float hi, float& out) const {
    double v = 0;
    if (!number(double(lo), double(hi), v)) return false;
    // Narrowing cannot leave the range: lo and hi are floats themselves, and rounding to the
    // nearest float never crosses one.
    out = float(v);
    return true;
}

bool SettingsEntry::integer(int lo, int hi, int& out) const {
    double v = 0;
    // A whole number may be written in any form strtod reads, so "1e2" gives 100 while "2.5" is
    // refused. The int bounds are checked first, which keeps the cast below from overflowing.
    if (!number(double(lo), double(hi), v) || v != std::floor(v)) return false;
    out = int(v);
    return true;
}

bool SettingsEntry::flag(bool& out) const {
    // The comparison is exact and case-sensitive: "True" is neither yes nor no and makes flag()
    // return false.
    const bool yes = value == "true" || value == "yes" || value == "on" || value == "1";
    const bool no = value == "false" || value == "no" || value == "off" || value == "0";
    if (isList || (!yes && !no)) return false;
    out = yes;
    return true;
}

Result<SettingsFile> SettingsFile::parse(std::string_view text, std::string name) {
    SettingsFile file;
    file.m_name = std::move(name);
    auto fail = [&](int line, const std::string& why) -> Result<SettingsFile> {
        return Failure{printable(file.m_name + ":" + std::to_string(line) + ": " + why)};
    };
    // Runs before the YAML reader so that this wording, with its line number, is the one reported.
    if (const int line = lineWithControlCharacter(text)) return fail(line, "control character in the line");
    const Result<std::unique_ptr<content::YamlDocument>> doc =
        content::YamlDocument::fromText(file.m_name, std::string(text));
    if (!doc) return Failure{doc.error()};
    const content::DocNode& root = (*doc)->root();
    // An empty document succeeds here with no entries; load() is what turns that into a failure.
    if (root.isNull()) return file;  // nothing but comments
    if (!root.isMap()) return fail(root.line, "expected 'key: value'");
    for (size_t i = 0; i < root.size(); ++i) {
        const content::DocNode& key = root.key(i);
        const content::DocNode& value = root.value(i);
        SettingsEntry entry;
        entry.line = key.line;
        entry.key = key.text;
        if (!key.isScalar() || !validKey(entry.key)) return fail(key.line, "'" + entry.key + "' is not a setting name");
        // Both uses are named in the error, the second as its position and the first by the line
        // kept in its entry.
        for (const auto& e : file.m_entries)
            if (e.key == entry.key)
                return fail(key.line,
                            "'" + entry.key + "' is set twice (first on line " + std::to_string(e.line) + ")");
        if (value.isMap()) return fail(value.line, "settings are flat: '" + entry.key + "' holds a map");
        if (value.isSequence()) {
            entry.isList = true;
            for (size_t j = 0; j < value.size(); ++j) {
                const content::DocNode& item = value.item(j);
                if (!item.isScalar()) return fail(item.line, "settings are flat: a list holds plain values only");
                // An empty item is an error although an empty plain value is accepted below.
                if (item.text.empty()) return fail(item.line, "empty list item");
                entry.items.push_back(item.text);
            }
        } else {
            entry.value = value.text;  // a null value reads as empty
        }
        file.m_entries.push_back(std::move(entry));
    }
    return file;
}

Result<SettingsFile> SettingsFile::load(const std::string& path) {
    const Result<std::string> text = readTextFile(path, kMaxSettingsBytes);
    if (!text) {
        const std::string& why = text.error();
        const std::string prefix = path + ": ";
        // The reader's message may already begin with the path; it is cut so the path appears
        // once. With path "a.cfg", "a.cfg: denied" becomes "a.cfg: cannot read the settings file
        // (denied)".
        const std::string reason = why.rfind(prefix, 0) == 0 ? why.substr(prefix.size()) : why;
        return Failure{printable(path + ": cannot read the settings file (" + reason + ")")};
    }
    Result<SettingsFile> file = parse(*text, path);
    // An empty file (or /dev/null) would leave every setting at nothing without a word.
    if (file && file->m_entries.empty()) return Failure{printable(path + ":1: holds no settings")};
    return file;
}

std::string SettingsFile::error(const SettingsEntry& entry, const std::string& message) const {
    return printable(m_name + ":" + std::to_string(entry.line) + ": " + message);
}

}  // namespace rw

#pragma once
// A flat settings file: a YAML map of `key: value`, values plain, "quoted" or a [list, of, items], read
// through the scene files' YAML reader (its limits, its exact lines). Nothing nests: a map or a list inside
// a value is refused.
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/result.hpp"

namespace rw {

struct SettingsEntry {
    std::string key;
    std::string value;               ///< the scalar, unquoted (empty for a list)
    std::vector<std::string> items;  ///< the list's items, unquoted
    bool isList = false;
    int line = 0;

    /// A number within [lo, hi]; false when the value is not one.
    bool number(double lo, double hi, double& out) const;
    bool number(float lo, float hi, float& out) const;
    bool integer(int lo, int hi, int& out) const;
    /// true/false (also yes/no, on/off, 1/0).
    bool flag(bool& out) const;
};

class SettingsFile {
public:
    /// Parses `text`; `name` is what error lines call the file, failures read "name:line: why".
    static Result<SettingsFile> parse(std::string_view text, std::string name);
    /// Reads and parses the file at `path`.
    static Result<SettingsFile> load(const std::string& path);

    const std::string& name() const { return m_name; }
    const std::vector<SettingsEntry>& entries() const { return m_entries; }
    /// "name:line: message", the one-line form every settings error takes.
    std::string error(const SettingsEntry& entry, const std::string& message) const;

private:
    std::string m_name;
    std::vector<SettingsEntry> m_entries;
};

}  // namespace rw

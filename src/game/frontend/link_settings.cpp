/*
 * Reads the links through one table, kSettings, which ties each key to a LinkSettings member and
 * says how its value is checked. load() reads the file, apply() checks and copies its entries, and
 * load() then walks the table again to find members left empty. Failures come back as text in the
 * result.
 */
#include "game/frontend/link_settings.hpp"

#include <cctype>

#include "platform/ads/settings_file.hpp"
#include "platform/ads/url_query.hpp"
#include "platform/device/url_policy.hpp"

namespace {

// A new setting needs a member in LinkSettings and a row in kSettings; apply() and load() then
// both cover it. isAddress picks the URL check, otherwise the identifier check is used.
struct Setting {
    const char* key;
    std::string LinkSettings::*member;
    bool isAddress;
};
constexpr Setting kSettings[] = {
    {"storeAddress", &LinkSettings::storeAddress, true},
    {"developerPage", &LinkSettings::developerPage, true},
    {"moreGames", &LinkSettings::moreGames, true},
    {"privacyPolicy", &LinkSettings::privacyPolicy, true},
    {"storeIdentifier", &LinkSettings::storeIdentifier, false},
};

/// Store identifiers are dotted names of letters, digits and underscores ("org.roadwright.game").
bool validIdentifier(const std::string& id) {
    // The empty test comes first because front() and back() are undefined on an empty string.
    if (id.empty() || id.front() == '.' || id.back() == '.') return false;
    // Read as unsigned char because isalnum is undefined for negative values, which a plain char
    // can hold for non-ASCII bytes.
    for (unsigned char c : id)
        if (!std::isalnum(c) && c != '_' && c != '.') return false;
    return true;
}

}  // namespace

std::string LinkSettings::storeDetails(const std::string& appIdentifier, const std::string& language) const {
    std::vector<std::pair<std::string, std::string>> query{{"id", appIdentifier}};
    if (!language.empty()) query.emplace_back("hl", language);
    // Works on a copy and drops every trailing slash, so the path below joins with exactly one.
    std::string base = storeAddress;
    while (!base.empty() && base.back() == '/') base.pop_back();
    return rw::addressWithQuery(base + "/store/apps/details", query);
}

rw::Status LinkSettings::apply(const rw::SettingsFile& file, LinkSettings& settings) {
    // A plain policy: http and https only, no store scheme, so these addresses open as written.
    const rw::UrlPolicy webOnly{.storeScheme = "", .storePageBase = ""};
    // Entries are written as they pass, so a failure leaves the earlier ones already in
    // `settings`; load() hands over nothing in that case. A repeated key that passes overwrites
    // the earlier value.
    for (const rw::SettingsEntry& e : file.entries()) {
        const Setting* known = nullptr;
        for (const Setting& s : kSettings)
            if (e.key == s.key) known = &s;
        if (!known) return rw::Failure{file.error(e, "unknown setting '" + e.key + "'")};
        if (e.isList) return rw::Failure{file.error(e, "'" + e.key + "' wants a single text value")};
        if (known->isAddress) {
            if (const auto opened = webOnly.resolve(e.value); !opened)
                return rw::Failure{file.error(
                    e, "'" + e.key + "' address '" + rw::printableUrl(e.value) + "' is refused: " + opened.error())};
        } else if (!validIdentifier(e.value)) {
            return rw::Failure{
                file.error(e, "'" + e.key + "' is not a store identifier: '" + rw::printableUrl(e.value) + "'")};
        }
        settings.*known->member = e.value;
    }
    return {};
}

rw::Result<LinkSettings> LinkSettings::load(const std::string& path) {
    const rw::Result<rw::SettingsFile> file = rw::SettingsFile::load(path);
    if (!file) return rw::Failure{file.error()};
    LinkSettings settings;
    if (const rw::Status applied = apply(*file, settings); !applied) return rw::Failure{applied.error()};
    // Done here and not in apply(), which accepts a file that holds only some of the settings.
    for (const Setting& s : kSettings)
        if ((settings.*s.member).empty()) return rw::Failure{path + ": the setting '" + s.key + "' is missing"};
    return settings;
}

std::string LinkSettings::pathIn(const std::string& contentRoot) { return contentRoot + "/settings/links.yaml"; }

#pragma once
// Where the menus' links go: the store, the developer's page, the privacy policy and the app's own store
// identifier, read from content/settings/links.yaml. Every address must be http or https; an address of
// any other scheme is refused when the file is read, so a bad setting never reaches the opener.
#include <string>

#include "platform/core/result.hpp"

namespace rw {
class Engine;
class SettingsFile;
}  // namespace rw

struct LinkSettings {
    std::string storeAddress;     ///< the store's base; details pages are <storeAddress>/store/apps/details
    std::string developerPage;    ///< the whole address of the developer's page in the store
    std::string moreGames;        ///< the whole address of the store search for the developer's games
    std::string privacyPolicy;    ///< the whole address of the privacy-policy page
    std::string storeIdentifier;  ///< the app's identifier in the store

    /// The store's details page of an app, with the query values encoded; `language` empty leaves out "hl".
    std::string storeDetails(const std::string& appIdentifier, const std::string& language = "") const;

    /// Applies every entry; fails on the first bad one with "file:line: message".
    static rw::Status apply(const rw::SettingsFile& file, LinkSettings& settings);
    /// Reads a settings file whole; fails with one line when it cannot be read, has an unknown or a missing
    /// entry, or an address of a forbidden scheme.
    static rw::Result<LinkSettings> load(const std::string& path);
    /// content/settings/links.yaml under the content root.
    static std::string pathIn(const std::string& contentRoot);
};

#pragma once
#include <optional>
#include <string>

namespace rw {

/// Which links the game may hand to the system's opener: http and https, plus the store scheme, which is
/// rewritten to the store's https page given by a setting. Everything else is refused.
struct UrlPolicy {
    std::string storeScheme = "market";  ///< "market://details?id=x" ...
    std::string storePageBase;           ///< ... becomes storePageBase + "details?id=x"; empty: store links refused

    /// The address to open, or nothing with the reason in `whyRefused`.
    std::optional<std::string> resolve(const std::string& url, std::string& whyRefused) const;
};

/// The text with control characters written as \xNN, so a refused address cannot forge log lines.
std::string printableUrl(const std::string& url);

}  // namespace rw

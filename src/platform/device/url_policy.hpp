#pragma once
#include <string>

#include "platform/core/result.hpp"

namespace rw {

/// Which links the game may hand to the system's opener: http and https, plus the store scheme, which is
/// rewritten to the store's https page given by a setting. Everything else is refused.
struct UrlPolicy {
    std::string storeScheme = "market";  ///< "market://details?id=x" ...
    std::string storePageBase;           ///< ... becomes storePageBase + "details?id=x"; empty: store links refused

    /// The address to open, or why it is refused (a phrase: the caller names the address).
    Result<std::string> resolve(const std::string& url) const;
};

/// The text with control characters written as \xNN, so a refused address cannot forge log lines.
std::string printableUrl(const std::string& url);

}  // namespace rw

#pragma once
// What the ads take from the device services: the network's reachability (the SDK's offline rule and the
// ad manager's "is the network there" tests), the UTC clock (how old a loaded app-open ad is) and opening a
// link (the ad manager's store link). The app wires the device layer in; until then the defaults below hold.
#include <functional>
#include <string>

#include "platform/ads/ad_types.hpp"

namespace rw {

struct AdsDeviceLink {
    /// Default: a local-area network, the desktop's usual state.
    std::function<Reachability()> reachability;
    /// Seconds since the epoch, UTC. Default: the system clock.
    std::function<double()> utcSeconds;
    /// Opens a link in the browser or store app. Default: an error line saying nothing opens links.
    std::function<void(const std::string& url)> openUrl;
};

}  // namespace rw

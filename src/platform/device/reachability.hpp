#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rw {

/// How the game could reach the internet now.
enum class Reachability { None, Carrier, Lan };

/// "none", "carrier" or "lan".
const char* reachabilityName(Reachability r);
/// The inverse of reachabilityName (the --network option); nothing for any other text.
std::optional<Reachability> parseReachability(std::string_view text);

/// What counts of one network interface.
struct NetworkInterface {
    std::string name;
    bool up = false;
    bool running = false;
    bool loopback = false;
    bool routableAddress = false;  ///< an IPv4 address, or an IPv6 one that is not link-local
};

/// A local-area link wins over a carrier one; loopback, down, address-less and host-only virtual links
/// (container and VM bridges) count for nothing.
Reachability classifyInterfaces(const std::vector<NetworkInterface>& interfaces);
/// The system's interfaces now (empty when they cannot be read).
std::vector<NetworkInterface> systemInterfaces();

}  // namespace rw

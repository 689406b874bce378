/*
 * Reduces the machine's network interfaces to one answer: none, carrier or local network.
 * systemInterfaces merges the system's entries into one record per interface, and
 * classifyInterfaces judges those records without touching the system, so it also works on a
 * hand-made list.
 */
#include "platform/device/reachability.hpp"

#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

#include <algorithm>
#include <cstring>

namespace rw {

namespace {

bool startsWithAny(const std::string& name, std::initializer_list<const char*> prefixes) {
    // rfind from position 0 can match only at the start, so "ppp0" matches "ppp" but "xppp" does
    // not.
    for (const char* p : prefixes)
        if (name.rfind(p, 0) == 0) return true;
    return false;
}

// Mobile-broadband modems and point-to-point links are carrier data; everything else that carries an
// address (wired, wireless) is the local network.
bool isCarrier(const std::string& name) { return startsWithAny(name, {"wwan", "wwp", "rmnet", "ccmni", "ppp"}); }
bool isHostOnly(const std::string& name) { return startsWithAny(name, {"docker", "virbr", "veth", "lxcbr", "br-"}); }

}  // namespace

const char* reachabilityName(Reachability r) {
    switch (r) {
    case Reachability::None: return "none";
    case Reachability::Carrier: return "carrier";
    case Reachability::Lan: return "lan";
    }
    return "none";
}

std::optional<Reachability> parseReachability(std::string_view text) {
    // Reuses reachabilityName, so both directions share one spelling; the match is exact and
    // case-sensitive.
    for (Reachability r : {Reachability::None, Reachability::Carrier, Reachability::Lan})
        if (text == reachabilityName(r)) return r;
    return std::nullopt;
}

Reachability classifyInterfaces(const std::vector<NetworkInterface>& interfaces) {
    Reachability best = Reachability::None;
    for (const NetworkInterface& i : interfaces) {
        if (!i.up || !i.running || i.loopback || !i.routableAddress || isHostOnly(i.name)) continue;
        // One local interface settles the answer, whatever the order: "wwan0" then "eth0" gives
        // Lan, "wwan0" alone gives Carrier.
        if (!isCarrier(i.name)) return Reachability::Lan;
        best = Reachability::Carrier;
    }
    return best;
}

std::vector<NetworkInterface> systemInterfaces() {
    std::vector<NetworkInterface> out;
    ifaddrs* list = nullptr;
    // On failure the list is empty, which classifies as None.
    if (getifaddrs(&list) != 0) return out;
    for (ifaddrs* a = list; a; a = a->ifa_next) {
        if (!a->ifa_name) continue;
        // getifaddrs returns an entry per address, so an interface with IPv4 and IPv6 appears
        // several times and is merged by name.
        auto it = std::find_if(out.begin(), out.end(), [a](const NetworkInterface& i) { return i.name == a->ifa_name; });
        if (it == out.end()) {
            out.push_back({a->ifa_name});
            it = out.end() - 1;
        }
        it->up = it->up || (a->ifa_flags & IFF_UP);
        it->running = it->running || (a->ifa_flags & IFF_RUNNING);
        it->loopback = it->loopback || (a->ifa_flags & IFF_LOOPBACK);
        // Some entries carry no address; their flags still count.
        if (!a->ifa_addr) continue;
        if (a->ifa_addr->sa_family == AF_INET) {
            it->routableAddress = true;
        } else if (a->ifa_addr->sa_family == AF_INET6) {
            const auto* v6 = reinterpret_cast<const sockaddr_in6*>(a->ifa_addr);
            // An IPv6 link-local address does not reach beyond its own link, so it does not count
            // as routable.
            if (!IN6_IS_ADDR_LINKLOCAL(&v6->sin6_addr)) it->routableAddress = true;
        }
    }
    freeifaddrs(list);
    return out;
}

}  // namespace rw

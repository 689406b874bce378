// Network reachability from interfaces and its override; vibration's fallback.
#include <gtest/gtest.h>

#include "platform/device/device.hpp"
#include "support/log_capture.hpp"

namespace rw {
namespace {

// Builds an interface that is working and not loopback. Of the two flags after the name, down
// below clears the second and adminDown clears both.
NetworkInterface link(const char* name, bool routable = true) { return {name, true, true, false, routable}; }

TEST(Reachability, ClassifiedFromInterfaces) {
    NetworkInterface loopback{"lo", true, true, true, true};
    NetworkInterface down{"eth0", true, false, false, true};
    NetworkInterface adminDown{"wlan0", false, false, false, true};
    struct Case {
        std::vector<NetworkInterface> interfaces;
        Reachability expected;
    };
    // The rows cover three rules. Loopback, interfaces that are down or not routable, and
    // container, bridge and virtual machine links count as nothing. The name decides between the
    // rest, so "wlp3s0" is Lan but "wwp0s20u4" is Carrier. When both kinds are present Lan wins,
    // and the two mixed rows swap the order to show that position doesn't matter.
    const Case cases[] = {
        {{}, Reachability::None},
        {{loopback}, Reachability::None},
        {{loopback, down, adminDown}, Reachability::None},
        {{link("eth0", false)}, Reachability::None},
        {{link("docker0"), link("virbr0"), link("veth12ab"), link("br-5f3a")}, Reachability::None},
        {{link("eth0")}, Reachability::Lan},
        {{link("wlp3s0")}, Reachability::Lan},
        {{link("wwan0")}, Reachability::Carrier},
        {{link("rmnet_data0")}, Reachability::Carrier},
        {{link("ppp0")}, Reachability::Carrier},
        {{link("wwan0"), link("wlan0")}, Reachability::Lan},
        {{link("wlan0"), link("wwan0")}, Reachability::Lan},
        {{loopback, link("wwp0s20u4"), down}, Reachability::Carrier},
    };
    for (const Case& c : cases) {
        std::string names;
        for (const auto& i : c.interfaces) names += i.name + " ";
        EXPECT_EQ(classifyInterfaces(c.interfaces), c.expected) << names;
    }
}

TEST(Reachability, NamesRoundTripAndOtherTextIsRefused) {
    for (Reachability r : {Reachability::None, Reachability::Carrier, Reachability::Lan})
        EXPECT_EQ(parseReachability(reachabilityName(r)), r);
    // Parsing is exact: upper case, a trailing space, a number and empty text are refused, not
    // mapped to a nearest value.
    for (const char* bad : {"", "LAN", "wifi", "none ", "3"}) EXPECT_FALSE(parseReachability(bad)) << bad;
}

TEST(Reachability, ForcedValueWinsUntilCleared) {
    Device device;
    // The detected value depends on the machine running the test, so it is kept and compared with
    // itself later instead of with a fixed answer.
    const Reachability detected = device.reachability();
    for (Reachability r : {Reachability::None, Reachability::Carrier, Reachability::Lan}) {
        device.forceReachability(r);
        EXPECT_EQ(device.reachability(), r);
    }
    // An empty optional lifts the override, which is different from forcing None.
    device.forceReachability(std::nullopt);
    EXPECT_EQ(device.reachability(), detected);
}

TEST(Reachability, SystemInterfacesIncludeLoopback) {
    const auto interfaces = systemInterfaces();
    bool loopback = false;
    // Relies on the host having a loopback interface, which holds even on a machine without a
    // network.
    for (const auto& i : interfaces) loopback = loopback || i.loopback;
    EXPECT_TRUE(loopback) << "getifaddrs read nothing";
}

TEST(Vibration, RumblesWhenAGamepadCanElseLogsOneLine) {
    test::LogCapture log;
    Device device;
    device.vibrate();
    // With no rumble callback set, the call falls back to one log line.
    EXPECT_EQ(log.lines().size(), 1u);
    int rumbles = 0;
    bool padPresent = true;
    // The callback's result says whether a pad took the rumble. It captures by reference, so
    // changing padPresent later changes the answer without setting a new callback.
    device.setRumble([&] {
        ++rumbles;
        return padPresent;
    });
    device.vibrate();
    EXPECT_EQ(rumbles, 1);
    EXPECT_EQ(log.lines().size(), 1u) << "a rumble needs no log line";
    padPresent = false;
    device.vibrate();
    // A callback that returns false leads to the same fallback as having none, so the count goes
    // from 1 to 2.
    EXPECT_EQ(log.lines().size(), 2u);
}

}  // namespace
}  // namespace rw

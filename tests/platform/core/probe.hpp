/*
 * Turns component callbacks into text lines, a label, a dot and an event word such as "p.awake",
 * gathered in one list for the whole test program. Since the probes share that list, the order of
 * its lines is the order of calls across objects as well as within one. A test empties the list
 * with takeJournal before the part it measures, runs frames, then takes it again and compares.
 */
#pragma once
// A component that writes every callback it receives into a shared journal, for order tests.
#include <string>
#include <vector>

#include "platform/core/engine.hpp"

namespace rw::test {

// The static local in an inline function gives the program a single list, even when several test
// files include this header.
inline std::vector<std::string>& journal() {
    static std::vector<std::string> lines;
    return lines;
}

class Probe : public Component {
    RW_COMPONENT(Probe)
public:
    static void describe(TypeBuilder<Probe>& t) {
        t.field("label", &Probe::label);
        t.method("ping", &Probe::ping);
        t.method("pingArg", &Probe::pingArg);
        t.method("pingFloat", &Probe::pingFloat);
    }
    std::string label = "p";
    int pings = 0;
    int lastArg = 0;
    float lastFloat = 0;

    void awake() override { note("awake"); }
    void onEnable() override { note("enable"); }
    void start() override { note("start"); }
    void update() override { note("update"); }
    void fixedUpdate() override { note("fixed"); }
    void lateUpdate() override { note("late"); }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }
    void onTriggerEnter(const Contact& c) override { note("trigger:" + c.otherName); }
    void ping() { ++pings; note("ping"); }
    void pingArg(int a) { lastArg = a; note("ping" + std::to_string(a)); }
    void pingFloat(float f) { lastFloat = f; note("pingFloat"); }

private:
    void note(const std::string& what) { journal().push_back(label + "." + what); }
};

// The swap hands over the lines and leaves the journal empty, so a second call returns just what
// was written since the first.
inline std::vector<std::string> takeJournal() {
    std::vector<std::string> out;
    out.swap(journal());
    return out;
}

}  // namespace rw::test

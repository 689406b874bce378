#pragma once
#include <string>
#include <vector>

namespace rw {

class Mixer;

/// The main-thread face of the mixer: named groups that sources route into, each with an exposed volume
/// parameter of the group's name, in decibels as volume sliders set them. Group 0 is "Master" and scales
/// every other group.
class AudioMixer {
public:
    static constexpr float kSilenceDecibels = -80.f;  ///< at or below this a group is silent
    static constexpr float kMaxDecibels = 20.f;

    explicit AudioMixer(Mixer& target);

    /// Adds a group and its exposed parameter (both called `name`); returns its index. An existing name
    /// returns the existing group; -1 when the mixer has no room left.
    int addGroup(const std::string& name);
    /// The group's index, or -1.
    int groupIndex(const std::string& name) const;

    /// Sets an exposed parameter in dB, clamped to -80..+20. False (and one log line) for an unknown name
    /// or a value that is not a number, which leaves the parameter as it was.
    bool setFloat(const std::string& name, float decibels);
    /// The parameter's value in dB; false for an unknown name.
    bool getFloat(const std::string& name, float& decibels) const;

    /// 10^(dB/20), with -80 dB and below as silence.
    static float gainFromDecibels(float decibels);

private:
    struct Group {
        std::string name;
        float decibels = 0;
    };
    Mixer& m_target;
    std::vector<Group> m_groups;
};

}  // namespace rw

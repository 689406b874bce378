/*
 * Keeps named volume groups in decibels and sends each change to the target mixer as a linear
 * gain. A group's position in the list is the index its commands carry, with Master at 0, so the
 * order must not change once groups are in use.
 */
#include "platform/audio/audio_mixer.hpp"

#include <algorithm>
#include <cmath>

#include "platform/audio/mixer.hpp"
#include "platform/core/log.hpp"

namespace rw {

AudioMixer::AudioMixer(Mixer& target) : m_target(target) { m_groups.push_back({"Master", 0.f}); }

int AudioMixer::addGroup(const std::string& name) {
    // Adding a name again returns its existing index and keeps its level.
    if (int existing = groupIndex(name); existing >= 0) return existing;
    if (int(m_groups.size()) >= Mixer::kMaxGroups) {
        log::error("audio mixer: no room for group '{}' ({} groups at most)", name, Mixer::kMaxGroups);
        return -1;
    }
    m_groups.push_back({name, 0.f});
    return int(m_groups.size()) - 1;
}

int AudioMixer::groupIndex(const std::string& name) const {
    for (size_t i = 0; i < m_groups.size(); ++i)
        if (m_groups[i].name == name) return int(i);
    return -1;
}

bool AudioMixer::setFloat(const std::string& name, float decibels) {
    const int index = groupIndex(name);
    if (index < 0) {
        log::error("audio mixer: no exposed parameter '{}'", name);
        return false;
    }
    // Checked before the clamp, because NaN would pass through it and be stored.
    if (!std::isfinite(decibels)) {
        log::error("audio mixer: parameter '{}' refused {}, kept {} dB", name, decibels, m_groups[size_t(index)].decibels);
        return false;
    }
    const float clamped = std::clamp(decibels, kSilenceDecibels, kMaxDecibels);
    m_groups[size_t(index)].decibels = clamped;
    MixerCommand c;
    c.kind = MixerCommand::Kind::GroupGain;
    c.group = uint8_t(index);
    c.value = gainFromDecibels(clamped);
    if (!m_target.send(c)) log::error("audio mixer: command queue full, '{}' not changed", name);
    return true;
}

bool AudioMixer::getFloat(const std::string& name, float& decibels) const {
    const int index = groupIndex(name);
    if (index < 0) return false;
    decibels = m_groups[size_t(index)].decibels;
    return true;
}

float AudioMixer::gainFromDecibels(float decibels) {
    // Written as a negation so that NaN also gives silence.
    if (!(decibels > kSilenceDecibels)) return 0.f;
    // Twenty decibels are a factor of ten in amplitude: 0 dB gives 1, and -6 dB about 0.5.
    return std::pow(10.f, std::min(decibels, kMaxDecibels) / 20.f);
}

}  // namespace rw

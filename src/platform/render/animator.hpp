#pragma once
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/component.hpp"
#include "platform/render/animator_state.hpp"
#include "platform/render/clip_sampler.hpp"

namespace rw {

/// Chooses a clip from bool and float parameters: every frame the first state whose condition holds plays
/// (from its start when it changes). In a scene:
/// `Animator: {states: ["worker_run: Run", "worker_walk: Walk", "worker_idle"], bools: [Walk]}`.
class Animator : public Component {
    RW_COMPONENT(Animator)
public:
    std::vector<std::string> states;
    std::vector<std::string> bools;  ///< bool parameters that start true
    float speed = 1;

    static void describe(TypeBuilder<Animator>& t);
    void awake() override;
    void update() override;

    void setBool(const std::string& name, bool value) { m_params[name] = value ? 1.f : 0.f; }
    void setFloat(const std::string& name, float value) { m_params[name] = value; }
    bool getBool(const std::string& name) const { return getFloat(name) != 0; }
    float getFloat(const std::string& name) const;
    /// The clip playing now; empty when no state holds.
    const std::string& currentClip() const { return m_current; }
    /// One line per state that does not parse or names no clip.
    std::vector<std::string> problems() const;

private:
    void parseStates();
    std::vector<AnimatorState> m_states;
    std::vector<std::string> m_parsedFrom;
    std::unordered_map<std::string, float> m_params;
    std::string m_current;
    ClipSampler m_sampler;
};

}  // namespace rw

#pragma once
#include <string>
#include <vector>

#include "platform/core/component.hpp"
#include "platform/render/clip_sampler.hpp"

namespace rw {

/// Plays clips by name on its object and the parts below it, in game time.
/// In a scene: `Animation: {clips: [worker_walk, worker_idle], clip: worker_idle}`; `clip` is the default one
/// that play() and playAutomatically start.
class Animation : public Component {
    RW_COMPONENT(Animation)
public:
    std::vector<std::string> clips;
    std::string clip;
    bool playAutomatically = true;
    float speed = 1;

    static void describe(TypeBuilder<Animation>& t);
    void start() override;
    void update() override;

    /// Plays the default clip from its start.
    void play();
    /// Plays the named clip (one of `clips`, or the default); false, with an error line, when there is none.
    bool play(const std::string& name);
    void stop();
    bool isPlaying() const { return m_playing; }
    bool isPlaying(const std::string& name) const;
    /// One line per clip name that names no clip.
    std::vector<std::string> problems() const;

private:
    ClipSampler m_sampler;
    bool m_playing = false;
};

}  // namespace rw

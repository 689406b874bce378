/*
 * Plays named clips on an object, one at a time, through a single sampler. play() looks the name
 * up, starts the sampler on the clip and sets the playing flag. update() then advances the sampler
 * each frame until it reports the end or stop() clears the flag.
 */
#include "platform/render/animation.hpp"

#include <algorithm>

#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"

namespace rw {

void Animation::describe(TypeBuilder<Animation>& t) {
    t.field("clips", &Animation::clips);
    t.field("clip", &Animation::clip);
    t.field("playAutomatically", &Animation::playAutomatically);
    t.field("speed", &Animation::speed);
    t.method("play", static_cast<void (Animation::*)()>(&Animation::play));
    t.method("stop", &Animation::stop);
    t.check([](const Animation& a, ContractReport& r) {
        for (std::string& p : a.problems()) r.breach(std::move(p));
    });
}

std::vector<std::string> Animation::problems() const {
    std::vector<std::string> out;
    std::vector<std::string> names = clips;
    if (!clip.empty()) names.push_back(clip);
    for (const std::string& n : names)
        if (!findClip(engine(), n)) out.push_back("Animation on '" + gameObject().name() + "': unknown clip '" + n + "' (field clips)");
    return out;
}

void Animation::start() {
    // Unknown names are only reported here; the component still starts and its other clips stay
    // playable.
    for (const std::string& p : problems()) log::error("{}", p);
    if (playAutomatically && !clip.empty()) play();
}

void Animation::play() { play(clip); }

bool Animation::play(const std::string& name) {
    // A clip must be named on this component even when the engine knows it. A refused name leaves
    // the clip already playing untouched.
    const bool listed = name == clip || std::find(clips.begin(), clips.end(), name) != clips.end();
    const AnimationClip* c = listed ? findClip(engine(), name) : nullptr;
    if (!c) {
        log::error("Animation on '{}': no clip '{}' to play", gameObject().name(), name);
        return false;
    }
    m_sampler.start(c);
    m_playing = true;
    // A zero step writes the first pose at once, without waiting for the next update().
    m_sampler.advance(gameObject(), 0);
    return true;
}

void Animation::stop() { m_playing = false; }

bool Animation::isPlaying(const std::string& name) const {
    return m_playing && m_sampler.clip() && m_sampler.clip()->name == name;
}

void Animation::update() {
    if (!m_playing) return;
    m_playing = m_sampler.advance(gameObject(), engine().time().deltaTime * speed);
}

}  // namespace rw

/*
 * Keeps a clip and a play time and writes the sampled pose onto an object tree. start only records
 * the clip; each advance moves the time, wraps or clamps it, and then applies every track. The
 * first apply after a start looks up the target objects, because start is not given the root.
 */
#include "platform/render/clip_sampler.hpp"

#include <cmath>

#include "platform/core/world.hpp"

namespace rw {

void ClipSampler::start(const AnimationClip* clip) {
    m_clip = clip;
    m_time = 0;
    m_resolved = false;
}

bool ClipSampler::advance(GameObject& root, float dt) {
    if (!m_clip) return false;
    m_time += dt;
    bool running = true;
    if (m_time >= m_clip->length) {
        // With length 2, a time of 2.2 wraps to 0.2, keeping the overshoot. A looping clip of zero
        // length takes the other branch, since fmod by 0 gives NaN.
        if (m_clip->loop && m_clip->length > 0)
            m_time = std::fmod(m_time, m_clip->length);
        else {
            m_time = m_clip->length;
            running = false;
        }
    }
    apply(root);
    return running;
}

void ClipSampler::apply(GameObject& root) {
    if (!m_resolved) {
        m_targets.clear();
        for (const AnimationTrack& t : m_clip->tracks) {
            GameObject* target = t.path.empty() ? &root : root.findChild(t.path);
            // A path that is not found still adds an empty ref, so that m_targets[i] keeps
            // matching tracks[i]. The lookup is not repeated until the next start.
            m_targets.push_back(target ? target->ref() : ObjectRef{});
        }
        m_resolved = true;
    }
    for (size_t i = 0; i < m_clip->tracks.size(); ++i) {
        GameObject* target = root.world().get(m_targets[i]);
        if (!target) continue;  // a part the scene removed: the rest still plays
        const AnimationTrack& t = m_clip->tracks[i];
        if (!t.position.empty()) target->setLocalPosition(sampleKeys(t.position, m_time));
        if (!t.rotation.empty()) target->setLocalEulerAngles(sampleKeys(t.rotation, m_time));
        if (!t.scale.empty()) target->setLocalScale(sampleKeys(t.scale, m_time));
    }
}

}  // namespace rw

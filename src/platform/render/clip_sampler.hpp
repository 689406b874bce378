#pragma once
// Plays one clip onto an object tree: shared by Animation and Animator.
#include <string>
#include <vector>

#include "platform/core/game_object.hpp"
#include "platform/render/animation_clip.hpp"

namespace rw {

class ClipSampler {
public:
    /// Starts `clip` (may be null) from its beginning.
    void start(const AnimationClip* clip);
    /// Advances by `dt` seconds and writes the pose under `root`; false once a non-looping clip has ended.
    bool advance(GameObject& root, float dt);
    const AnimationClip* clip() const { return m_clip; }

private:
    void apply(GameObject& root);
    const AnimationClip* m_clip = nullptr;
    float m_time = 0;
    std::vector<ObjectRef> m_targets;  ///< one per track; resolved at start
    bool m_resolved = false;
};

}  // namespace rw

/*
 * Holds the process-wide library of clips by name and turns key lists into values. The map is
 * built from the models' clips on first use; addClip writes to the same map and findClip hands out
 * pointers into it.
 */
#include "platform/render/animation_clip.hpp"

#include <map>

#include "platform/render/models/model_clips.hpp"

namespace rw {

namespace {
std::map<std::string, AnimationClip>& clips() {
    static std::map<std::string, AnimationClip> lib = [] {
        std::map<std::string, AnimationClip> m;
        // std::move only binds a reference here, so c.name is read for the key before the clip's
        // contents move.
        for (AnimationClip& c : models::makeModelClips()) m[c.name] = std::move(c);
        return m;
    }();
    return lib;
}
}  // namespace

Vec3 sampleKeys(const std::vector<VectorKey>& keys, float t) {
    if (keys.empty()) return Vec3(0);
    if (t <= keys.front().time) return keys.front().value;
    for (size_t i = 1; i < keys.size(); ++i) {
        // The strict test makes a time on a key start the next span: with keys at 0, 1, 1 and 2, t
        // = 1 gives the second of the pair, which makes a step.
        if (t < keys[i].time) {
            const VectorKey& a = keys[i - 1];
            const VectorKey& b = keys[i];
            const float span = b.time - a.time;
            // Keys 0 -> 0 and 2 -> 720 at t = 0.5 give f = 0.25, so 180.
            const float f = span > 0 ? (t - a.time) / span : 1.f;
            return a.value + (b.value - a.value) * f;
        }
    }
    return keys.back().value;
}

const AnimationClip* findClip(const std::string& name) {
    // std::map nodes do not move when others are added, so a ClipSampler can keep the pointer.
    auto it = clips().find(name);
    return it == clips().end() ? nullptr : &it->second;
}

void addClip(AnimationClip clip) {
    std::string name = clip.name;
    clips()[name] = std::move(clip);
}

}  // namespace rw

/*
 * Holds each engine's clips by name and evaluates keyed vectors. findClip() and addClip() both go
 * through libraryOf(), which gives the type registry its turn to fill the library before the clip
 * is looked up or added.
 */
#include "platform/render/animation_clip.hpp"

#include "platform/core/engine.hpp"
#include "platform/render/models/model_clips.hpp"

namespace rw {

AnimationLibrary::AnimationLibrary() {
    for (AnimationClip& c : models::makeModelClips()) add(std::move(c));
}

const AnimationClip* AnimationLibrary::find(const std::string& name) const {
    auto it = m_clips.find(name);
    return it == m_clips.end() ? nullptr : &it->second;
}

void AnimationLibrary::add(AnimationClip clip) {
    std::string name = clip.name;
    // Replacing a clip assigns into its existing map node, so pointers from find() stay valid but
    // see the new contents.
    m_clips[name] = std::move(clip);
}

namespace {
struct EngineClips {
    AnimationLibrary library;
    size_t recipesRun = 0;
};

AnimationLibrary& libraryOf(const Engine& engine) {
    EngineClips& own = engine.local<EngineClips>();
    engine.types().fillLibrary(own.library, own.recipesRun);
    return own.library;
}
}  // namespace

Vec3 sampleKeys(const std::vector<VectorKey>& keys, float t) {
    if (keys.empty()) return Vec3(0);
    if (t <= keys.front().time) return keys.front().value;
    for (size_t i = 1; i < keys.size(); ++i) {
        // Past the first key, two keys at the same time make a jump: the strict comparison skips
        // both, so the later value applies.
        if (t < keys[i].time) {
            const VectorKey& a = keys[i - 1];
            const VectorKey& b = keys[i];
            const float span = b.time - a.time;
            // Keys at 1 s and 3 s sampled at 1.5 s give f = 0.25.
            const float f = span > 0 ? (t - a.time) / span : 1.f;
            return a.value + (b.value - a.value) * f;
        }
    }
    return keys.back().value;
}

const AnimationClip* findClip(const Engine& engine, const std::string& name) { return libraryOf(engine).find(name); }

void addClip(const Engine& engine, AnimationClip clip) { libraryOf(engine).add(std::move(clip)); }

}  // namespace rw

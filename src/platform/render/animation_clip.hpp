#pragma once
// Key-framed clips of local transforms. A track animates one object under the animated root, found by its
// child path ("torso/arm_l"; empty for the root itself). Rotations are keyed as Euler angles in degrees and
// interpolated as angles, so a key pair 0 -> 720 spins twice.
#include <map>
#include <string>
#include <vector>

#include "platform/core/math.hpp"

namespace rw {

class Engine;

struct VectorKey {
    float time = 0;
    Vec3 value{0};
};

struct AnimationTrack {
    std::string path;
    std::vector<VectorKey> position;  ///< empty: the position is not animated
    std::vector<VectorKey> rotation;  ///< Euler degrees
    std::vector<VectorKey> scale;
};

struct AnimationClip {
    std::string name;
    float length = 1;  ///< seconds
    bool loop = true;  ///< else the clip holds its last pose and stops
    std::vector<AnimationTrack> tracks;
};

/// Linear interpolation of keys sorted by time; the end values hold outside the keyed range.
Vec3 sampleKeys(const std::vector<VectorKey>& keys, float time);

/// One engine's clips by name: the models' clips, and what its type registry's content recipes add (the
/// game's cut-scene clips).
class AnimationLibrary {
public:
    AnimationLibrary();  ///< holds the models' clips
    const AnimationClip* find(const std::string& name) const;
    /// Adds or replaces a clip under its own name.
    void add(AnimationClip clip);

private:
    std::map<std::string, AnimationClip> m_clips;
};

/// The engine's clip of that name; null when unknown.
const AnimationClip* findClip(const Engine& engine, const std::string& name);
/// Adds or replaces one of the engine's clips under its own name (tests; the game adds its clips as content).
void addClip(const Engine& engine, AnimationClip clip);

}  // namespace rw

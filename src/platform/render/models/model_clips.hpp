#pragma once
#include <vector>

#include "platform/render/animation_clip.hpp"

namespace rw::models {

/// The clips that work the models' moving parts (showroom loops, the worker's gaits).
std::vector<AnimationClip> makeModelClips();

}  // namespace rw::models

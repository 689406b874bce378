#pragma once
#include <vector>

#include "platform/render/animation_clip.hpp"

namespace rw::models {

/// The clips that work the stock models' moving parts (the worker's gaits).
std::vector<AnimationClip> makeModelClips();

}  // namespace rw::models

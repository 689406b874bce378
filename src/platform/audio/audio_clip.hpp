#pragma once
#include <string>
#include <vector>

namespace rw {

/// A mono sound held in memory as float samples in -1..1. Clips are immutable once made, so the audio
/// thread may read one while the main thread looks up others.
struct AudioClip {
    std::string name;
    int sampleRate = 48000;
    std::vector<float> samples;

    double seconds() const { return sampleRate > 0 ? double(samples.size()) / sampleRate : 0.0; }
};

}  // namespace rw

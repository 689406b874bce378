#pragma once
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/audio/audio_clip.hpp"

namespace rw {

/// Clips by name: ready-made ones, and recipes that synthesise a clip the first time it is asked for.
/// A clip stays in memory as long as the library, even when its name is given to a newer clip, because a
/// voice on the audio thread may still be reading it. Main thread only.
class ClipLibrary {
public:
    using Recipe = std::function<AudioClip()>;

    /// Declares how to make the clip `name`; replaces an earlier recipe of that name.
    void addRecipe(const std::string& name, Recipe recipe);
    /// Puts a ready clip under its own name, replacing any earlier clip of that name.
    const AudioClip* add(AudioClip clip);
    /// The clip of that name, synthesised on first use; null, with one log line per name, when unknown.
    const AudioClip* find(const std::string& name);
    bool has(const std::string& name) const;
    /// Synthesises every recipe not made yet, e.g. behind a loading screen rather than at the first play.
    void makeAll();
    /// Silent: recipes are never run and every clip they would make is one shared second of silence (a run
    /// that nobody hears; the sources still play, loop and stop).
    void setSilent(bool silent) { m_silent = silent; }

private:
    std::unordered_map<std::string, Recipe> m_recipes;
    std::unordered_map<std::string, const AudioClip*> m_byName;
    std::vector<std::unique_ptr<AudioClip>> m_all;
    std::unordered_set<std::string> m_reported;
    bool m_silent = false;
    // A second long, not one sample: a looping voice over a clip that short wraps at every sample it mixes.
    AudioClip m_silence{"silence", 48000, std::vector<float>(48000, 0.f)};
};

}  // namespace rw

/*
 * Resolves a name to a clip, looking first among clips already made and then among recipes, and
 * keeps what a recipe makes so that later lookups reuse it until the name is redefined.
 */
#include "platform/audio/clip_library.hpp"

#include "platform/core/log.hpp"

namespace rw {

void ClipLibrary::addRecipe(const std::string& name, Recipe recipe) {
    m_recipes[name] = std::move(recipe);
    m_byName.erase(name);  // the next find makes it from the new recipe
}

const AudioClip* ClipLibrary::add(AudioClip clip) {
    // Each clip has its own heap allocation, so growing m_all leaves the pointers already handed
    // out valid.
    m_all.push_back(std::make_unique<AudioClip>(std::move(clip)));
    const AudioClip* made = m_all.back().get();
    m_byName[made->name] = made;
    return made;
}

const AudioClip* ClipLibrary::find(const std::string& name) {
    if (auto it = m_byName.find(name); it != m_byName.end()) return it->second;
    auto recipe = m_recipes.find(name);
    if (recipe == m_recipes.end()) {
        if (m_reported.insert(name).second) log::error("audio: no clip named '{}'", name);
        return nullptr;
    }
    // Not entered in m_byName, so the recipe can still run once silence is switched off.
    if (m_silent) return &m_silence;
    AudioClip clip = recipe->second();
    clip.name = name;
    return add(std::move(clip));
}

bool ClipLibrary::has(const std::string& name) const { return m_byName.count(name) || m_recipes.count(name); }

void ClipLibrary::makeAll() {
    for (const auto& [name, recipe] : m_recipes)
        if (!m_byName.count(name)) find(name);
}

}  // namespace rw

/*
 * Redirects the first two build entries to the sprite scenes' files, checking both swaps before
 * changing either, so a failure leaves the list as it was.
 */
#include "game/frontend/menu_scenes.hpp"

#include <string>

namespace {

// Index -1 turns the index test off and an empty name the name test; the first match wins, null
// means none.
rw::SceneEntry* find(std::vector<rw::SceneEntry>& list, int index, const std::string& name) {
    for (rw::SceneEntry& e : list)
        if ((index >= 0 && e.index == index) || (!name.empty() && e.name == name)) return &e;
    return nullptr;
}

}  // namespace

rw::Status MenuScenes::useSpriteMenus(std::vector<rw::SceneEntry>& buildList) {
    const std::pair<int, const char*> swaps[] = {{0, spriteMenu}, {1, spriteSelection}};
    for (const auto& [index, variant] : swaps) {
        const rw::SceneEntry* from = find(buildList, -1, variant);
        if (!from) return rw::Failure{"--menu sprite: the build list has no scene '" + std::string(variant) + "'"};
        if (!find(buildList, index, ""))
            return rw::Failure{"--menu sprite: the build list has no scene " + std::to_string(index)};
    }
    for (const auto& [index, variant] : swaps) find(buildList, index, "")->path = find(buildList, -1, variant)->path;
    return {};
}

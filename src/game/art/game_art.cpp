/*
 * Hands the game's pictures, models and clips to the platform's libraries under the string keys by
 * which they are looked up. registerGameArt passes the three fill functions to the type registry,
 * which runs them on the libraries; nothing is drawn or built at registration itself.
 */
#include "game/art/game_art.hpp"

#include "game/art/machine_icons.hpp"
#include "game/art/models/game_models.hpp"
#include "platform/core/type_info.hpp"
#include "platform/render/animation_clip.hpp"
#include "platform/render/model.hpp"
#include "platform/sprites/art_collections.hpp"
#include "platform/sprites/art_style.hpp"
#include "platform/sprites/sprite_library.hpp"

namespace gameart {

// The tool icons come from gameart::icon, drawn in a 100-point box and set on 128-point buttons.
// The toolkit's own pieces join the same collection at the end.
rw::SpriteCollection hudArt() {
    using rw::art::amber;
    using rw::art::roundButton;
    rw::SpriteCollection c("hud", 100);
    c.add("drill", roundButton(128, amber, icon::drill()));
    c.add("cutter", roundButton(128, amber, icon::cutter()));
    c.add("tipper", roundButton(128, amber, icon::tipper()));
    c.add("lower", roundButton(128, amber, icon::lower()));
    c.add("raise", roundButton(128, amber, icon::raise()));
    c.add("swing", roundButton(128, amber, icon::swing()));
    rw::art::addHudPieces(c);
    return c;
}

void addGameArt(rw::SpriteLibrary& library) {
    library.add(hudArt());
    library.add(missionArt());
    library.add(menuArt());
}

// Registers the maker functions, not finished models, so adding an entry builds no mesh here.
void addGameModels(rw::ModelLibrary& library) {
    library.add("drill_truck", models::makeDrillTruck);
    library.add("road_truck", models::makeRoadTruck);
    library.add("mixer_truck", models::makeMixerTruck);
    library.add("suv", models::makeSuv);
    library.add("hatchback", models::makeHatchback);
    library.add("excavator", models::makeExcavator);
    library.add("crane", models::makeCrane);
}

void addGameClips(rw::AnimationLibrary& library) {
    // The loop takes a non-const reference because the clips are moved into the library; a const
    // one would leave nothing to move from.
    for (rw::AnimationClip& clip : models::vehicleClips()) library.add(std::move(clip));
}

void registerGameArt(rw::TypeRegistry& types) {
    types.addContent<rw::SpriteLibrary>(addGameArt);
    types.addContent<rw::ModelLibrary>(addGameModels);
    types.addContent<rw::AnimationLibrary>(addGameClips);
}

}  // namespace gameart

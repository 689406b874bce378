#include "game/art/game_art.hpp"

#include "game/art/machine_icons.hpp"
#include "game/art/models/game_models.hpp"
#include "platform/render/animation_clip.hpp"
#include "platform/render/model.hpp"
#include "platform/sprites/art_collections.hpp"
#include "platform/sprites/art_style.hpp"
#include "platform/sprites/sprite_library.hpp"

namespace gameart {

rw::SpriteCollection hudArt() {
    using rw::art::amber;
    using rw::art::roundButton;
    rw::SpriteCollection c("hud", 100);
    c.add("drill", roundButton(128, amber, icon::drill()));
    c.add("cutter", roundButton(128, amber, icon::cutter()));
    c.add("tipper", roundButton(128, amber, icon::tipper()));
    rw::art::addHudPieces(c);
    return c;
}

void addGameArt() {
    static const bool added = [] {
        rw::SpriteLibrary& library = rw::SpriteLibrary::standard();
        library.add(hudArt());
        library.add(missionArt());
        library.add(menuArt());
        rw::addModel("drill_truck", models::makeDrillTruck);
        rw::addModel("road_truck", models::makeRoadTruck);
        rw::addModel("mixer_truck", models::makeMixerTruck);
        rw::addModel("suv", models::makeSuv);
        rw::addModel("hatchback", models::makeHatchback);
        rw::addModel("excavator", models::makeExcavator);
        rw::addModel("crane", models::makeCrane);
        for (rw::AnimationClip& clip : models::vehicleClips()) rw::addClip(std::move(clip));
        return true;
    }();
    (void)added;
}

}  // namespace gameart

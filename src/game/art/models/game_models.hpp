#pragma once
// The game's vehicles and machines, generated in code and added to the platform's model and clip libraries at
// start-up, under the names its scenes use ("drill_truck", "road_truck", "mixer_truck", "suv", "hatchback",
// "excavator", "crane").
#include <vector>

#include "platform/render/animation_clip.hpp"
#include "platform/render/model.hpp"

namespace gameart::models {

rw::Model makeDrillTruck();
rw::Model makeRoadTruck();
rw::Model makeMixerTruck();
rw::Model makeSuv();
rw::Model makeHatchback();
rw::Model makeExcavator();
rw::Model makeCrane();
/// The showroom loops that work their moving parts.
std::vector<rw::AnimationClip> vehicleClips();

}  // namespace gameart::models

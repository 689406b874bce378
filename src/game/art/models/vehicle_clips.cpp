// Clips that work the vehicles' and machines' moving parts (showroom loops). Rest angles match the models, so
// a clip starts where the model stands.
#include "game/art/models/game_models.hpp"
#include "platform/render/models/model_kit.hpp"

namespace gameart::models {

using namespace rw;
using rw::models::rotationTrack;

// Each key is a time in seconds and x, y, z angles in degrees; a track's path names the parts
// below the model's root. Clip names must match those the make functions put in Model::clips.
std::vector<AnimationClip> vehicleClips() {
    std::vector<AnimationClip> clips;

    AnimationClip drill;
    drill.name = "drill_truck_work";
    drill.length = 8;
    // Every track ends at its starting pose, so the loop has no jump. The bit makes 12 whole turns
    // in 8 seconds, which looks the same at both ends; a fractional count would snap.
    drill.tracks = {
        rotationTrack("machine", {{0, {-10, 0, 0}}, {2, {12, 0, 0}}, {6, {12, 0, 0}}, {8, {-10, 0, 0}}}),
        rotationTrack("machine/Drill", {{0, {10, 0, 0}}, {2.5f, {10, 0, 0}}, {3.5f, {-15, 0, 0}}, {5.5f, {-15, 0, 0}},
                                   {6.5f, {10, 0, 0}}}),
        rotationTrack("machine/Drill/drill", {{0, {0, 0, 0}}, {8, {0, 360 * 12, 0}}}),
        rotationTrack("cutt", {{0, {-40, 0, 0}}, {1, {-40, 0, 0}}, {3, {30, 0, 0}}, {5, {30, 0, 0}}, {7, {-40, 0, 0}}}),
    };
    clips.push_back(drill);

    AnimationClip tip;
    tip.name = "road_truck_tip";
    tip.length = 7;
    // From the rest angle of -90 to -125 the body's front rises by 35 degrees, is held from 3 to
    // 5, then comes down.
    tip.tracks = {rotationTrack("truckbody1", {{0, {-90, 0, 0}}, {1, {-90, 0, 0}}, {3, {-125, 0, 0}}, {5, {-125, 0, 0}},
                                          {7, {-90, 0, 0}}})};
    clips.push_back(tip);

    AnimationClip drum;
    drum.name = "mixer_drum_spin";
    drum.length = 3;
    // The 12 degree tilt is repeated in both keys so that only the spin about z changes.
    drum.tracks = {rotationTrack("Mixer/MixerDrum", {{0, {12, 0, 0}}, {3, {12, 0, 360}}})};
    clips.push_back(drum);

    AnimationClip swingClip;
    swingClip.name = "excavator_swing";
    swingClip.length = 10;
    // The boom lifts by 12 degrees between the swing's end positions and is back down at 75 and
    // -75 degrees.
    swingClip.tracks = {
        rotationTrack("Excavator", {{0, {0, 0, 0}}, {2.5f, {0, 75, 0}}, {5, {0, 0, 0}}, {7.5f, {0, -75, 0}}, {10, {0, 0, 0}}}),
        rotationTrack("Excavator/boom", {{0, {0, 0, 0}}, {1.25f, {-12, 0, 0}}, {2.5f, {0, 0, 0}}, {6.25f, {-12, 0, 0}},
                                    {7.5f, {0, 0, 0}}, {10, {0, 0, 0}}}),
    };
    clips.push_back(swingClip);

    AnimationClip crane;
    crane.name = "crane_swing";
    crane.length = 12;
    crane.tracks = {rotationTrack("crane_top", {{0, {0, 0, 0}}, {6, {0, 50, 0}}, {12, {0, 0, 0}}})};
    clips.push_back(crane);
    return clips;
}

}  // namespace gameart::models

#pragma once
// The clips of the level-end cutscenes, played by the clip animations on the cutscene objects "Milk Animation",
// "PumpAnim" and "Passenger Walking Animation" (and the police car): a tanker rolling up, a pump truck pulling
// in with its drum turning, and a file of workers walking across the site.
#include <vector>

#include "platform/render/animation_clip.hpp"

class CutsceneClips {
public:
    static constexpr const char* kMilkTanker = "milk_tanker_arrive";
    static constexpr const char* kPumpTruck = "pump_truck_pump";
    static constexpr const char* kPassengers = "passengers_walk";
    static constexpr const char* kPolice = "police_pass";

    static std::vector<rw::AnimationClip> make();
    /// Adds them to a clip library (the game registers this as content of its types).
    static void add(rw::AnimationLibrary& library);
};

#include "game/gameplay/cutscene_clips.hpp"

#include <cmath>
#include <string>

namespace {
rw::AnimationTrack moveTrack(std::string path, std::vector<rw::VectorKey> keys) {
    rw::AnimationTrack t;
    t.path = std::move(path);
    t.position = std::move(keys);
    return t;
}

rw::AnimationTrack turnTrack(std::string path, std::vector<rw::VectorKey> keys) {
    rw::AnimationTrack t;
    t.path = std::move(path);
    t.rotation = std::move(keys);
    return t;
}

// A worker's limb swinging about x by +-degrees, a step a second, for `seconds`; `phase` 0 or 0.5 of a step.
rw::AnimationTrack limb(const std::string& path, float degrees, float phase, float seconds) {
    std::vector<rw::VectorKey> keys;
    const int quarters = int(seconds * 4);
    for (int i = 0; i <= quarters; ++i) {
        const float s = std::sin(6.2831853f * (float(i) / 4.f + phase));
        keys.push_back({float(i) / 4.f, rw::Vec3(degrees * s, 0, 0)});
    }
    return turnTrack(path, std::move(keys));
}

rw::AnimationClip once(const char* name, float length) {
    rw::AnimationClip c;
    c.name = name;
    c.length = length;
    c.loop = false;
    return c;
}
}  // namespace

std::vector<rw::AnimationClip> CutsceneClips::make() {
    std::vector<rw::AnimationClip> out;

    // The tanker rolls 20 m up to its stop, slowing as it comes.
    rw::AnimationClip tanker = once(kMilkTanker, 4);
    tanker.tracks = {moveTrack("", {{0, {0, 0, -20}}, {1.5f, {0, 0, -8}}, {3, {0, 0, -1.5f}}, {3.8f, {0, 0, 0}}})};
    out.push_back(tanker);

    // The pump truck pulls in, then its drum turns for the pour (the drum rests tilted 12 degrees).
    rw::AnimationClip pump = once(kPumpTruck, 6);
    pump.tracks = {moveTrack("", {{0, {0, 0, -16}}, {1.5f, {0, 0, -5}}, {2.5f, {0, 0, 0}}}),
                   turnTrack("Mixer/MixerDrum", {{0, {12, 0, 0}}, {2.5f, {12, 0, 90}}, {6, {12, 0, 720}}})};
    out.push_back(pump);

    // Three workers walk 12 m across, arms and legs swinging against each other.
    rw::AnimationClip walk = once(kPassengers, 4);
    walk.tracks.push_back(moveTrack("", {{0, {-6, 0, 0}}, {4, {6, 0, 0}}}));
    for (const char* walker : {"Walker1", "Walker2", "Walker3"}) {
        const std::string w = walker;
        walk.tracks.push_back(limb(w + "/torso/arm_l", 28, 0, 4));
        walk.tracks.push_back(limb(w + "/torso/arm_r", 28, 0.5f, 4));
        walk.tracks.push_back(limb(w + "/torso/leg_l", 30, 0.5f, 4));
        walk.tracks.push_back(limb(w + "/torso/leg_r", 30, 0, 4));
    }
    out.push_back(walk);

    // The police car (the animated object's child "Car") sweeps past in its one second.
    rw::AnimationClip police = once(kPolice, 1);
    police.tracks = {moveTrack("Car", {{0, {0, 0, -15}}, {1, {0, 0, 15}}})};
    out.push_back(police);
    return out;
}

void CutsceneClips::add(rw::AnimationLibrary& library) {
    for (rw::AnimationClip& clip : make()) library.add(std::move(clip));
}

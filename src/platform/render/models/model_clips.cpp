// Clips for the models' moving parts. Rest angles match the models, so a clip starts where the model stands.
#include "platform/render/models/model_clips.hpp"

#include <cmath>

namespace rw::models {

namespace {
// The path names a part by its chain of names below the root, which itself is left out. Key values
// are Euler angles in degrees.
AnimationTrack rotation(std::string path, std::vector<VectorKey> keys) {
    AnimationTrack t;
    t.path = std::move(path);
    t.rotation = std::move(keys);
    return t;
}

// A limb swinging about x between +a and -a, `phase` 0 or 0.5 of the period.
AnimationTrack swing(std::string path, float a, float period, float phase, Vec3 rest = Vec3(0)) {
    std::vector<VectorKey> keys;
    // Keys fall on the quarter periods, where the sine is 0 or at its peak: a = 28 with phase 0
    // gives 0, 28, 0, -28, 0. The fifth key repeats the first so the loop closes.
    for (int i = 0; i <= 4; ++i) {
        const float t = period * float(i) / 4.f;
        const float s = std::sin(6.2831853f * (float(i) / 4.f + phase));
        keys.push_back({t, rest + Vec3(a * s, 0, 0)});
    }
    return rotation(std::move(path), std::move(keys));
}

AnimationClip gait(const char* name, float armAngle, float legAngle, float period, float bob) {
    AnimationClip c;
    c.name = name;
    c.length = period;
    // Each arm shares its phase with the opposite leg, and the two sides are half a period apart.
    c.tracks = {swing("torso/arm_l", armAngle, period, 0), swing("torso/arm_r", armAngle, period, 0.5f),
                swing("torso/leg_l", legAngle, period, 0.5f), swing("torso/leg_r", legAngle, period, 0)};
    AnimationTrack body;
    body.path = "torso";
    // The torso rises twice per period, once for each step: walking, it goes between y 0.92 and
    // 0.95.
    for (int i = 0; i <= 4; ++i)
        body.position.push_back({period * float(i) / 4.f, Vec3(0, 0.92f + bob * float(i % 2), 0)});
    c.tracks.push_back(body);
    return c;
}
}  // namespace

// Each clip ends in the pose it starts in, counting whole turns as equal, so it can loop without a
// jump. Models refer to clips by name, as the crane does with "crane_swing".
std::vector<AnimationClip> makeModelClips() {
    std::vector<AnimationClip> out;

    AnimationClip drill;
    drill.name = "drill_truck_work";
    drill.length = 8;
    // Child rotations add to those of their parents, so "machine/Drill" tilts relative to the
    // moving machine. The innermost part makes 12 whole turns in 8 seconds, 1.5 per second.
    drill.tracks = {
        rotation("machine", {{0, {-10, 0, 0}}, {2, {12, 0, 0}}, {6, {12, 0, 0}}, {8, {-10, 0, 0}}}),
        rotation("machine/Drill", {{0, {10, 0, 0}}, {2.5f, {10, 0, 0}}, {3.5f, {-15, 0, 0}}, {5.5f, {-15, 0, 0}},
                                   {6.5f, {10, 0, 0}}}),
        rotation("machine/Drill/drill", {{0, {0, 0, 0}}, {8, {0, 360 * 12, 0}}}),
        rotation("cutt", {{0, {-40, 0, 0}}, {1, {-40, 0, 0}}, {3, {30, 0, 0}}, {5, {30, 0, 0}}, {7, {-40, 0, 0}}}),
    };
    out.push_back(drill);

    AnimationClip tip;
    tip.name = "road_truck_tip";
    tip.length = 7;
    tip.tracks = {rotation("truckbody1", {{0, {-90, 0, 0}}, {1, {-90, 0, 0}}, {3, {-125, 0, 0}}, {5, {-125, 0, 0}},
                                          {7, {-90, 0, 0}}})};
    out.push_back(tip);

    AnimationClip drum;
    drum.name = "mixer_drum_spin";
    drum.length = 3;
    // A key holds all three angles, so the drum's 12 degree tilt is repeated in both keys while z
    // makes one turn.
    drum.tracks = {rotation("Mixer/MixerDrum", {{0, {12, 0, 0}}, {3, {12, 0, 360}}})};
    out.push_back(drum);

    AnimationClip swingClip;
    swingClip.name = "excavator_swing";
    swingClip.length = 10;
    // The boom lifts by 12 degrees during the swing and is back at rest when the superstructure
    // reaches 75 degrees on either side.
    swingClip.tracks = {
        rotation("Excavator", {{0, {0, 0, 0}}, {2.5f, {0, 75, 0}}, {5, {0, 0, 0}}, {7.5f, {0, -75, 0}}, {10, {0, 0, 0}}}),
        rotation("Excavator/boom", {{0, {0, 0, 0}}, {1.25f, {-12, 0, 0}}, {2.5f, {0, 0, 0}}, {6.25f, {-12, 0, 0}},
                                    {7.5f, {0, 0, 0}}, {10, {0, 0, 0}}}),
    };
    out.push_back(swingClip);

    AnimationClip crane;
    crane.name = "crane_swing";
    crane.length = 12;
    crane.tracks = {rotation("crane_top", {{0, {0, 0, 0}}, {6, {0, 50, 0}}, {12, {0, 0, 0}}})};
    out.push_back(crane);

    out.push_back(gait("worker_walk", 28, 30, 1.0f, 0.03f));
    out.push_back(gait("worker_run", 50, 50, 0.6f, 0.06f));
    // Zero leg angle and bob still produce tracks, so idle drives the same parts as walking and
    // running.
    AnimationClip idle = gait("worker_idle", 4, 0, 3.0f, 0.0f);
    out.push_back(idle);
    return out;
}

}  // namespace rw::models

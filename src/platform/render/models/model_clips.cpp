// Clips for the stock models' moving parts: the worker's gaits. Rest angles match the models, so a clip
// starts where the model stands.
#include "platform/render/models/model_clips.hpp"

#include <cmath>

#include "platform/render/models/model_kit.hpp"

namespace rw::models {

namespace {

// A limb swinging about x between +a and -a, `phase` 0 or 0.5 of the period.
AnimationTrack swing(std::string path, float a, float period, float phase, Vec3 rest = Vec3(0)) {
    std::vector<VectorKey> keys;
    for (int i = 0; i <= 4; ++i) {
        const float t = period * float(i) / 4.f;
        const float s = std::sin(6.2831853f * (float(i) / 4.f + phase));
        keys.push_back({t, rest + Vec3(a * s, 0, 0)});
    }
    return rotationTrack(std::move(path), std::move(keys));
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

std::vector<AnimationClip> makeModelClips() {
    std::vector<AnimationClip> out;

    out.push_back(gait("worker_walk", 28, 30, 1.0f, 0.03f));
    out.push_back(gait("worker_run", 50, 50, 0.6f, 0.06f));
    AnimationClip idle = gait("worker_idle", 4, 0, 3.0f, 0.0f);
    out.push_back(idle);
    return out;
}

}  // namespace rw::models

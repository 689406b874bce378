// A road worker in a high-visibility vest and helmet; arms and legs are separate parts so clips can walk him.
#include "platform/render/models/model_kit.hpp"
#include "platform/render/models/model_set.hpp"

namespace rw::models {

// The torso carries the head, arms and legs, so moving it moves the whole figure under an empty
// root pivot. Its origin sits at hip height, 0.92: the boot boxes reach down to -0.86 - 0.06 =
// -0.92, which puts the soles at y = 0. Change one number and the other must follow.
Model makeWorker() {
    const std::string n = "worker";
    Model m;
    m.name = n;
    m.clips = {"worker_idle", "worker_walk", "worker_run"};
    MeshBuilder torso(n + "/torso");
    // Slot numbers index the material list given to part(), so slot 2 is cloth_blue. The vest box
    // is wider but shorter than this one, leaving cloth showing above and below it.
    torso.slot(2);
    torso.box({0, 0.3f, 0}, {0.42f, 0.6f, 0.24f}, 0.06f);
    torso.slot(0);
    torso.box({0, 0.32f, 0}, {0.45f, 0.5f, 0.27f}, 0.07f);
    torso.slot(1);
    torso.box({0, 0.22f, 0}, {0.46f, 0.05f, 0.28f}, 0.07f);
    torso.box({0, 0.4f, 0}, {0.46f, 0.05f, 0.28f}, 0.07f);
    m.root = pivot(n, Vec3(0));
    ModelPart body = part("torso", {0, 0.92f, 0}, finish(torso), {"vest", "reflective", "cloth_blue"});

    MeshBuilder head(n + "/head");
    head.slot(0);
    head.sphere({0, 0.12f, 0}, {0.11f, 0.13f, 0.12f}, 5, 8, true);
    head.slot(1);
    head.sphere({0, 0.2f, 0}, {0.135f, 0.09f, 0.145f}, 4, 10, true);
    head.box({0, 0.17f, 0.1f}, {0.2f, 0.02f, 0.12f});
    body.children.push_back(part("head", {0, 0.62f, 0}, finish(head), {"skin", "helmet"}));

    // The arm hangs below its own origin, so a rotation of the part swings it from the shoulder.
    MeshBuilder arm(n + "/arm");
    arm.slot(0);
    arm.box({0, -0.2f, 0}, {0.11f, 0.42f, 0.11f}, 0.03f);
    arm.slot(1);
    arm.sphere({0, -0.46f, 0}, Vec3(0.055f), 3, 6, false);
    for (float side : {-1.f, 1.f})
        body.children.push_back(part(side < 0 ? "arm_l" : "arm_r", {side * 0.29f, 0.55f, 0}, finish(arm),
                                       {"cloth_blue", "skin"}));

    MeshBuilder leg(n + "/leg");
    leg.slot(0);
    leg.box({0, -0.4f, 0}, {0.15f, 0.8f, 0.16f}, 0.04f);
    leg.slot(1);
    leg.box({0, -0.86f, 0.04f}, {0.16f, 0.12f, 0.27f}, 0.04f);
    for (float side : {-1.f, 1.f})
        body.children.push_back(part(side < 0 ? "leg_l" : "leg_r", {side * 0.11f, 0.0f, 0}, finish(leg),
                                       {"cloth_blue", "black"}));
    m.root.children.push_back(std::move(body));
    return m;
}

}  // namespace rw::models

// The tracked excavator (its swinging superstructure is the part "Excavator") and the crane.
#include "game/art/models/game_models.hpp"
#include "platform/render/models/model_kit.hpp"

namespace gameart::models {

using namespace rw;
using namespace rw::models;

namespace {
// Two crawler tracks with rollers, along z.
void crawler(MeshBuilder& b, float halfTrack, float length, int slotTrack, int slotRoller) {
    // The extrudeX profile lists points as (z, y) around the track's own centre. Lifting that
    // centre to 0.45 puts the lowest edge, at -0.45, exactly on the ground, and the tops at 0.85.
    // A change to either number must keep this sum at zero.
    for (float side : {-1.f, 1.f}) {
        b.slot(slotTrack);
        b.push(at({side * halfTrack, 0.45f, 0}));
        b.extrudeX({{-length * 0.5f, -0.45f}, {length * 0.5f, -0.45f}, {length * 0.5f + 0.35f, 0.0f},
                    {length * 0.5f, 0.4f}, {-length * 0.5f, 0.4f}, {-length * 0.5f - 0.35f, 0.0f}},
                   -0.35f, 0.35f);
        b.pop();
        b.slot(slotRoller);
        for (int i = 0; i < 5; ++i) {
            // Five rollers spread evenly from -0.4 to +0.4 of the length: for a length of 3.6 they
            // sit at z = -1.44, -0.72, 0, 0.72 and 1.44. Their centre plane lies 0.01 beyond the
            // track's outer face, so they show on the side.
            const float z = -length * 0.4f + length * 0.2f * float(i);
            b.cylinderX({side * (halfTrack + 0.36f), 0.3f, z}, 0.16f, 0.04f, 10, false);
        }
        b.cylinderX({side * (halfTrack + 0.36f), 0.45f, length * 0.5f}, 0.3f, 0.05f, 12, false);
        b.cylinderX({side * (halfTrack + 0.36f), 0.45f, -length * 0.5f}, 0.3f, 0.05f, 12, false);
    }
    b.slot(slotRoller);
    // The cross frame ends 0.2 short of each track's centre line while the track's inner face is
    // 0.35 short of it, so the two overlap by 0.15 at any halfTrack and leave no gap.
    b.box({0, 0.55f, 0}, {halfTrack * 2 - 0.4f, 0.35f, length * 0.5f});
}
}  // namespace

// The parts nest as undercarriage, Excavator, boom, stick, bucket, so turning one carries
// everything after it. The clip "excavator_swing" finds its targets by the paths "Excavator" and
// "Excavator/boom"; renaming or regrouping those parts means changing the tracks in vehicleClips()
// too.
Model makeExcavator() {
    const std::string n = "excavator";
    Model m;
    m.name = n;
    m.clips = {"excavator_swing"};
    MeshBuilder base(n + "/undercarriage");
    crawler(base, 1.15f, 3.6f, 0, 1);
    m.root = part(n, Vec3(0), finish(base), {"rubber", "metal_dark"});

    MeshBuilder up(n + "/Excavator");
    up.slot(1);
    up.cylinderY({0, 0.08f, 0}, 0.9f, 0.9f, 0.16f, 16);  // slewing ring
    up.slot(0);
    up.box({0.1f, 0.55f, -0.35f}, {2.5f, 0.8f, 2.9f}, 0.2f);         // house
    // Its underside is at 0.075, which becomes 0.875 once the part is raised by 0.8. That is just
    // above the track tops at 0.85, so the superstructure clears them while it swings.
    up.box({0.1f, 0.55f, -1.85f}, {2.5f, 0.95f, 0.5f}, 0.2f);         // counterweight
    up.box({-0.65f, 1.45f, 0.6f}, {1.0f, 1.3f, 1.1f}, 0.08f);        // cab
    up.slot(2);
    // The cab's front face is at z = 0.6 + 0.55 = 1.15; the pane lies 0.01 in front of it so that
    // the two surfaces don't flicker.
    up.quad({-1.12f, 1.05f, 1.16f}, {-0.18f, 1.05f, 1.16f}, {-0.18f, 1.95f, 1.16f}, {-1.12f, 1.95f, 1.16f});
    up.quad({-1.16f, 1.0f, 1.05f}, {-1.16f, 1.0f, 0.2f}, {-1.16f, 1.95f, 0.2f}, {-1.16f, 1.95f, 1.05f});
    up.slot(1);
    up.cylinderY({0.9f, 1.3f, -1.0f}, 0.06f, 0.06f, 0.7f, 8);  // exhaust
    up.box({0.6f, 1.0f, -0.6f}, {1.0f, 0.1f, 1.4f});             // engine cover grille

    MeshBuilder boom(n + "/boom");
    boom.slot(0);
    // The tilt is built into the mesh and the part itself stays unrotated, which is why the clip's
    // rest angle for the boom is 0. A negative x rotation raises the +z end.
    boom.push(rotX(-35));
    boom.box({0, 0, 1.6f}, {0.45f, 0.55f, 3.4f}, 0.08f);
    boom.pop();
    boom.slot(1);
    boom.cylinderX({0, 0, 0}, 0.2f, 0.6f, 10);
    MeshBuilder stick(n + "/stick");
    stick.slot(0);
    stick.push(rotX(60));
    stick.box({0, 0, 1.2f}, {0.35f, 0.4f, 2.6f}, 0.06f);
    stick.pop();
    stick.slot(1);
    stick.cylinderX({0, 0, 0}, 0.16f, 0.5f, 10);
    MeshBuilder bucket(n + "/bucket");
    bucket.slot(0);
    bucket.extrudeX({{0, 0}, {0.5f, -0.2f}, {0.55f, -0.75f}, {0.1f, -0.9f}, {-0.25f, -0.4f}}, -0.5f, 0.5f);
    bucket.slot(1);
    // Teeth at x = -0.4 to 0.4 in steps of 0.2, along the lowest edge of the profile at y = -0.9.
    for (int i = 0; i < 5; ++i) bucket.box({-0.4f + 0.2f * float(i), -0.9f, 0.2f}, {0.08f, 0.06f, 0.22f});

    // Joint positions are given in the parent's unrotated frame, so the tilts baked into the
    // meshes have to be repeated here. The boom box ends at 1.6 + 1.7 = 3.3, giving a tip near (0,
    // 1.89, 2.70); the stick ends at 2.5, giving (0, -2.17, 1.25). Change an angle or length in
    // both places.
    const Vec3 boomTip(0, std::sin(glm::radians(35.f)) * 3.3f, std::cos(glm::radians(35.f)) * 3.3f);
    const Vec3 stickTip(0, -std::sin(glm::radians(60.f)) * 2.5f, std::cos(glm::radians(60.f)) * 2.5f);
    // Assembled from the bucket inwards, because each part is moved into its parent and must have
    // its own children by then.
    ModelPart bucketPart = part("bucket", stickTip, finish(bucket), {"metal_dark", "metal"});
    ModelPart stickPart = part("stick", boomTip, finish(stick), {"paint_yellow", "metal_dark"});
    stickPart.children.push_back(std::move(bucketPart));
    ModelPart boomPart = part("boom", {0.35f, 0.95f, 1.0f}, finish(boom), {"paint_yellow", "metal_dark"});
    boomPart.children.push_back(std::move(stickPart));
    ModelPart upper = part("Excavator", {0, 0.8f, 0}, finish(up), {"paint_yellow", "metal_dark", "glass"});
    upper.children.push_back(std::move(boomPart));
    m.root.children.push_back(std::move(upper));
    return m;
}

Model makeCrane() {
    const std::string n = "crane";
    Model m;
    m.name = n;
    m.clips = {"crane_swing"};
    MeshBuilder base(n + "/base");
    crawler(base, 1.5f, 4.4f, 0, 1);
    base.slot(2);
    // Spans y 0.85 to 1.15, from the track tops up to the height where crane_top is mounted.
    base.box({0, 1.0f, 0}, {2.6f, 0.3f, 2.6f}, 0.3f);
    m.root = part(n, Vec3(0), finish(base), {"rubber", "metal_dark", "hazard"});

    MeshBuilder top(n + "/crane_top");
    top.slot(0);
    top.box({0, 0.75f, -0.5f}, {2.6f, 1.3f, 3.6f}, 0.2f);
    top.box({0, 0.7f, -2.5f}, {2.4f, 1.2f, 0.8f}, 0.2f);  // counterweight
    top.box({-0.85f, 1.9f, 0.9f}, {0.9f, 1.1f, 1.1f}, 0.08f);
    top.slot(1);
    top.quad({-1.28f, 1.45f, 1.46f}, {-0.42f, 1.45f, 1.46f}, {-0.42f, 2.35f, 1.46f}, {-1.28f, 2.35f, 1.46f});
    top.slot(2);
    top.box({0.6f, 2.2f, -1.2f}, {0.3f, 1.6f, 0.3f});  // A-frame
    // This has to be the root's first child: the boom is attached further down through
    // children[0].
    m.root.children.push_back(part("crane_top", {0, 1.15f, 0}, finish(top), {"paint_orange", "glass", "metal_dark"}));

    // Lattice boom: four chords and zig-zag lacing, rising at 50 degrees.
    MeshBuilder boom(n + "/crane_boom");
    const float len = 16;
    boom.push(rotX(-50));
    boom.slot(0);
    for (float sx : {-0.45f, 0.45f})
        for (float sy : {-0.45f, 0.45f}) boom.box({sx, sy, len * 0.5f}, {0.1f, 0.1f, len});
    boom.slot(1);
    // Each bay is 1 long. A 1.25 brace at 45 degrees covers 1.25 * 0.707 = 0.88 across, close to
    // the 0.9 between chords. The first brace lies in the side faces (x = +-0.45), the second in
    // the upper and lower faces.
    for (float z = 0.5f; z < len; z += 1.0f) {
        for (float s : {-0.45f, 0.45f}) {
            boom.push(at({s, 0, z}) * rotX(45));
            boom.box({0, 0, 0}, {0.05f, 0.05f, 1.25f});
            boom.pop();
            boom.push(at({0, s, z}) * rotY(45));
            boom.box({0, 0, 0}, {1.25f, 0.05f, 0.05f});
            boom.pop();
        }
    }
    boom.cylinderX({0, 0, len}, 0.3f, 1.0f, 10);  // sheave
    boom.pop();
    // The tip in the part's unrotated frame, about (12.26, 10.28) for y and z. It is needed
    // because the rope and hook are placed after the boom's tilt has been popped, so that they
    // hang straight down.
    const float tipY = std::sin(glm::radians(50.f)) * len, tipZ = std::cos(glm::radians(50.f)) * len;
    boom.slot(1);
    // The rope runs from tipY down to tipY - 9, set 0.3 forward, the sheave's radius. It belongs
    // to the boom's mesh, so pitching crane_boom would tilt it; the clip only turns crane_top
    // about y, which keeps it upright.
    boom.box({0, tipY - 4.5f, tipZ + 0.3f}, {0.04f, 9.0f, 0.04f});  // hoist rope
    ModelPart boomPart = part("crane_boom", {0, 1.2f, 1.0f}, finish(boom), {"paint_yellow", "metal_dark"});
    MeshBuilder hook(n + "/crane_hook");
    hook.slot(0);
    hook.box({0, 0, 0}, {0.5f, 0.6f, 0.3f}, 0.08f);
    hook.slot(1);
    hook.cylinderY({0, -0.45f, 0}, 0.05f, 0.08f, 0.4f, 8);
    hook.box({0, -0.7f, 0.1f}, {0.08f, 0.08f, 0.3f});
    // The hook block's top is at tipY - 9.2 + 0.3 = tipY - 8.9, so the rope's end reaches 0.1 into
    // it.
    boomPart.children.push_back(part("crane_hook", {0, tipY - 9.2f, tipZ + 0.3f}, finish(hook), {"paint_yellow", "metal"}));
    m.root.children[0].children.push_back(std::move(boomPart));
    return m;
}

}  // namespace gameart::models

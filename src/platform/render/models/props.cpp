// Small props: rocks, road pieces and slabs, cones, barriers, trees and guidance arrows.
#include "platform/render/models/model_kit.hpp"
#include "platform/render/models/model_set.hpp"

namespace rw::models {

Model makeRock(const char* name, Vec3 radii, uint32_t seed) {
    Model m;
    m.name = name;
    MeshBuilder b(std::string(name) + "/rock");
    b.slot(0);
    // The centre is at 0.6 of the height radius, so the rock sinks into the ground: with radii.y =
    // 1 it spans about -0.4 to 1.6 before roughening.
    b.sphere({0, radii.y * 0.6f, 0}, radii, 4, 7, false, 0.22f, seed);
    b.slot(1);
    // A smaller lump on one side, given another seed so that its surface does not follow the main
    // one.
    b.sphere({radii.x * 0.55f, radii.y * 0.3f, radii.z * 0.3f}, radii * 0.45f, 3, 6, false, 0.25f, seed + 7);
    m.root = part(name, Vec3(0), finish(b), {"rock", "rock_dark"});
    return m;
}

Model makeRoadPiece() {
    Model m;
    m.name = "road_piece";
    MeshBuilder b("road_piece/road");
    // 8 m wide, 10 m long along z; u runs across the road, v along it in metres
    const float hw = 4, hl = 5, y = 0.06f;
    b.slot(0);
    // The v coordinate ends on a whole number, so the texture continues without a break when
    // pieces are laid end to end.
    b.quad({-hw, y, -hl}, {-hw, y, hl}, {hw, y, hl}, {hw, y, -hl}, {0, 0}, {0, 10}, {1, 10}, {1, 0});
    b.slot(1);
    for (float side : {-1.f, 1.f}) b.box({side * (hw + 0.15f), 0.1f, 0}, {0.3f, 0.2f, 2 * hl});
    // The slab's top is at 0.05, just under the asphalt at 0.06, so the two surfaces do not
    // flicker.
    b.box({0, -0.1f, 0}, {2 * hw, 0.3f, 2 * hl});
    m.root = part("road_piece", Vec3(0), finish(b), {"asphalt_road", "concrete"});
    return m;
}

Model makeRoadSlab() {
    Model m;
    m.name = "road_slab";
    MeshBuilder b("road_slab/slab");
    b.box({0, 0.15f, 0}, {4, 0.3f, 4}, 0.05f);
    m.root = part("road_slab", Vec3(0), finish(b), {"concrete"});
    return m;
}

Model makeCone() {
    Model m;
    m.name = "cone";
    MeshBuilder b("cone/cone");
    b.slot(0);
    // The cone is cut into rings so that the band can have its own slot. Neighbouring rings must
    // share their end points, {0.11, 0.3} and {0.08, 0.48}, or a gap opens.
    b.lathe({{0.16f, 0.04f}, {0.11f, 0.3f}}, 12, true);
    b.lathe({{0.08f, 0.48f}, {0.03f, 0.7f}, {0.0f, 0.7f}}, 12, true);
    b.slot(1);
    b.lathe({{0.11f, 0.3f}, {0.08f, 0.48f}}, 12, true);
    b.slot(2);
    b.box({0, 0.02f, 0}, {0.4f, 0.04f, 0.4f}, 0.05f);
    m.root = part("cone", Vec3(0), finish(b), {"cone_orange", "reflective", "plastic_black"});
    return m;
}

Model makeBarrier() {
    Model m;
    m.name = "barrier";
    MeshBuilder b("barrier/barrier");
    b.slot(0);
    // jersey profile across x, 2 m long along x
    b.push(rotY(90));
    // The quarter turn takes the sweep from x to z and the profile's first coordinate to x, so the
    // barrier is 2 m long on z with a 0.6 m foot across x.
    b.extrudeX({{-0.3f, 0}, {0.3f, 0}, {0.3f, 0.1f}, {0.12f, 0.3f}, {0.1f, 0.8f}, {-0.1f, 0.8f}, {-0.12f, 0.3f},
                {-0.3f, 0.1f}},
               -1, 1);
    b.pop();
    m.root = part("barrier", Vec3(0), finish(b), {"hazard"});
    return m;
}

Model makeTree() {
    Model m;
    m.name = "tree";
    MeshBuilder b("tree/tree");
    b.slot(0);
    b.cylinderY({0, 1.2f, 0}, 0.22f, 0.14f, 2.4f, 7, false);
    b.slot(1);
    // The crown reaches down to about 1.8, below the trunk's top at 2.4, which hides the joint.
    // Different seeds keep the three clumps from looking alike.
    b.sphere({0, 3.2f, 0}, {1.6f, 1.4f, 1.6f}, 4, 7, false, 0.18f, 3);
    b.sphere({0.7f, 2.6f, 0.4f}, {1.1f, 0.9f, 1.1f}, 3, 6, false, 0.2f, 4);
    b.sphere({-0.5f, 4.0f, -0.3f}, {1.0f, 0.9f, 1.0f}, 3, 6, false, 0.2f, 5);
    m.root = part("tree", Vec3(0), finish(b), {"bark", "leaves"});
    return m;
}

Model makePine() {
    Model m;
    m.name = "pine";
    MeshBuilder b("pine/pine");
    b.slot(0);
    b.cylinderY({0, 0.8f, 0}, 0.2f, 0.12f, 1.6f, 6, false);
    b.slot(1);
    for (int i = 0; i < 3; ++i) {
        // Tiers overlap so no trunk shows between them: the first spans 1.15 to 3.05 and the
        // second starts at 2.45. The radius shrinks from 1.5 through 1.1 to 0.7.
        const float y = 1.2f + 1.3f * float(i), r = 1.5f - 0.4f * float(i);
        b.cylinderY({0, y + 0.9f, 0}, r, 0.0f, 1.9f, 8, false);
    }
    m.root = part("pine", Vec3(0), finish(b), {"bark", "leaves_dark"});
    return m;
}

Model makeArrow(const char* name, bool down) {
    Model m;
    m.name = name;
    MeshBuilder b(std::string(name) + "/arrow");
    // This outer turn must be pushed before the shapes and popped last, under the same condition,
    // so that it tilts shaft and head together.
    if (down) b.push(rotX(90));  // +z becomes -y
    b.box({0, 0, -0.4f}, {0.35f, 0.35f, 1.2f});
    // Turns the pyramid's y axis to +z and puts its base at the shaft's end, z = 0.2. The tip is
    // then at z = 1 and the tail at -1, centring the arrow on its origin.
    b.push(at({0, 0, 0.2f}) * rotX(90));
    b.cylinderY({0, 0.4f, 0}, 0.55f, 0.0f, 0.8f, 4, false);
    b.pop();
    if (down) b.pop();
    m.root = part(name, Vec3(0), finish(b), {down ? "arrow_yellow" : "arrow"});
    return m;
}

}  // namespace rw::models

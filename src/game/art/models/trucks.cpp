// The three trucks: the flatbed drilling truck with its arm, drill head, drill bit and cutter; the road truck
// with its tipping body; the mixer truck with its drum. Forward is +z, the ground is y = 0.
#include "game/art/models/game_models.hpp"
#include "game/art/models/vehicle_kit.hpp"

namespace gameart::models {

using namespace rw;
using namespace rw::models;

namespace {
const WheelLayout kTruckWheels{0.55f, 0.42f, 1.02f, {3.55f, -1.5f, -2.85f}};

void baseTruck(MeshBuilder& b) {
    truckChassis(b, -4.2f, 4.6f, 0.95f, kTruckWheels);
    truckCab(b, 4.75f, 1.05f, 2.45f);
}
}  // namespace

Model makeDrillTruck() {
    const std::string n = "drill_truck";
    Model m;
    m.name = n;
    m.clips = {"drill_truck_work"};

    MeshBuilder body(n + "/body");
    baseTruck(body);
    body.slot(Deck);
    body.box({0, 1.3f, -0.95f}, {2.5f, 0.2f, 6.4f});
    body.slot(Paint);
    for (float side : {-1.f, 1.f}) body.box({side * 1.24f, 1.47f, -0.95f}, {0.06f, 0.14f, 6.4f});
    body.box({0, 1.75f, 1.3f}, {1.5f, 0.7f, 1.3f}, 0.15f);  // rig turret
    body.slot(Dark);
    body.box({0, 2.0f, 2.2f}, {2.4f, 1.3f, 0.12f});  // headboard
    for (float side : {-1.f, 1.f}) {
        body.box({side * 1.15f, 0.75f, -3.9f}, {0.2f, 1.3f, 0.2f});  // rear outrigger legs
        body.box({side * 1.15f, 0.06f, -3.9f}, {0.5f, 0.12f, 0.5f});
    }
    body.slot(Paint);
    body.box({-0.75f, 1.75f, -1.2f}, {0.8f, 0.7f, 0.9f}, 0.08f);  // control box
    body.slot(Chrome);
    body.box({-0.75f, 1.9f, -0.74f}, {0.5f, 0.3f, 0.02f});
    m.root = part(n, Vec3(0), finish(body), truckMaterials("paint_orange"));
    addWheels(m.root, n, kTruckWheels);

    // Arm, hinged on the turret and reaching back over the bed: +x rotation raises its far end.
    MeshBuilder arm(n + "/machine");
    arm.slot(0);
    for (float side : {-1.f, 1.f}) arm.box({side * 0.28f, 0, -2.9f}, {0.14f, 0.36f, 5.9f});
    arm.slot(1);
    for (float z = -0.5f; z > -5.6f; z -= 0.9f) arm.box({0, 0, z}, {0.5f, 0.08f, 0.08f});
    arm.cylinderX({0, 0, 0}, 0.22f, 0.8f, 12);
    arm.slot(2);
    arm.push(at({0, -0.35f, -0.2f}) * rotX(-8.f));
    arm.cylinderZ({0, 0, -1.4f}, 0.08f, 2.8f, 8);  // hydraulic ram
    arm.pop();
    ModelPart machine = part("machine", {0, 2.2f, 1.05f}, finish(arm), {"paint_yellow", "metal_dark", "chrome"},
                             {-10, 0, 0});

    // Drill head at the arm's end: a short boom and a mast hanging down; +x rotation lifts it.
    MeshBuilder head(n + "/Drill");
    head.slot(0);
    head.box({0, 0, -0.35f}, {0.4f, 0.3f, 0.8f});
    head.box({0, 0.35f, -0.8f}, {0.5f, 1.4f, 0.4f}, 0.08f);
    head.slot(1);
    head.box({0, 1.15f, -0.8f}, {0.6f, 0.4f, 0.5f}, 0.1f);  // motor
    head.slot(2);
    for (float side : {-1.f, 1.f}) head.box({side * 0.2f, 0.35f, -1.02f}, {0.05f, 1.5f, 0.05f});
    ModelPart drillHead = part("Drill", {0, 0, -5.85f}, finish(head), {"paint_yellow", "metal_dark", "chrome"}, {10, 0, 0});

    // Auger bit, spun about its own vertical axis.
    MeshBuilder bit(n + "/drill");
    bit.slot(0);
    bit.cylinderY({0, -0.3f, 0}, 0.06f, 0.06f, 0.6f, 8);
    bit.slot(1);
    for (int i = 0; i < 6; ++i) {
        bit.push(at({0, -0.08f - 0.09f * float(i), 0}) * rotY(40.f * float(i)) * rotX(12.f));
        bit.box({0, 0, 0}, {0.36f, 0.03f, 0.12f});
        bit.pop();
    }
    bit.slot(0);
    bit.cylinderY({0, -0.7f, 0}, 0.0f, 0.12f, 0.2f, 8, false);
    ModelPart drillBit = part("drill", {0, -0.35f, -0.8f}, finish(bit), {"chrome", "metal"});
    drillHead.children.push_back(std::move(drillBit));
    machine.children.push_back(std::move(drillHead));
    m.root.children.push_back(std::move(machine));

    // Cutter on a boom along the right side, hinged near the back; +x rotation lowers the saw.
    MeshBuilder cut(n + "/cutt");
    cut.slot(0);
    cut.box({0, 0, 1.1f}, {0.18f, 0.22f, 2.3f});
    cut.box({0, 0.05f, 2.25f}, {0.3f, 0.7f, 0.7f}, 0.1f);  // guard
    cut.slot(1);
    cut.cylinderX({0.22f, 0, 2.3f}, 0.55f, 0.05f, 20, false);
    cut.slot(2);
    cut.cylinderX({0, 0, 0}, 0.14f, 0.35f, 10);
    m.root.children.push_back(
        part("cutt", {1.42f, 1.3f, -3.7f}, finish(cut), {"paint_yellow", "metal", "metal_dark"}, {-40, 0, 0}));
    return m;
}

Model makeRoadTruck() {
    const std::string n = "road_truck";
    Model m;
    m.name = n;
    m.clips = {"road_truck_tip"};
    MeshBuilder body(n + "/body");
    baseTruck(body);
    body.slot(Dark);
    body.box({0, 1.25f, -3.9f}, {1.6f, 0.25f, 0.3f});  // hinge block
    for (float side : {-1.f, 1.f}) body.box({side * 0.5f, 1.3f, 0.6f}, {0.14f, 0.3f, 0.3f});  // body rests
    m.root = part(n, Vec3(0), finish(body), truckMaterials("paint_red"));
    addWheels(m.root, n, kTruckWheels);

    // Tipper body, built level and then turned so that its rest angle reads -90 about x; the hinge is at
    // the rear, so going to -120 lifts the front by 30 degrees.
    MeshBuilder tip(n + "/truckbody1");
    tip.push(rotX(90));
    const float len = 5.9f, w = 2.45f, h = 1.15f;
    tip.slot(0);
    tip.box({0, 0.12f, len * 0.5f}, {w, 0.24f, len});
    for (float side : {-1.f, 1.f}) tip.box({side * (w * 0.5f - 0.05f), 0.24f + h * 0.5f, len * 0.5f}, {0.1f, h, len});
    tip.box({0, 0.24f + h * 0.5f + 0.15f, len - 0.05f}, {w, h + 0.3f, 0.1f});   // front wall
    tip.box({0, 0.24f + h + 0.42f, len + 0.35f}, {w, 0.08f, 0.8f});              // canopy over the cab
    tip.slot(1);
    for (float z = 0.6f; z < len; z += 1.0f)
        for (float side : {-1.f, 1.f}) tip.box({side * (w * 0.5f + 0.02f), 0.24f + h * 0.5f, z}, {0.06f, h, 0.12f});
    tip.box({0, 0.24f + h * 0.5f, 0.05f}, {w - 0.1f, h, 0.1f});  // tailgate
    tip.slot(2);
    tip.sphere({0, 0.6f, len * 0.5f}, {1.05f, 0.75f, 2.6f}, 4, 9, false, 0.12f, 5);  // gravel load
    tip.pop();
    m.root.children.push_back(
        part("truckbody1", {0, 1.42f, -3.95f}, finish(tip), {"paint_yellow", "metal_dark", "rock"}, {-90, 0, 0}));
    return m;
}

Model makeMixerTruck() {
    const std::string n = "mixer_truck";
    Model m;
    m.name = n;
    m.clips = {"mixer_drum_spin"};
    MeshBuilder body(n + "/body");
    baseTruck(body);
    body.slot(Dark);
    body.box({0, 1.2f, -0.9f}, {1.9f, 0.18f, 6.2f});  // sub-frame
    body.box({0, 2.05f, 1.7f}, {1.2f, 1.7f, 0.3f});   // front drum pedestal
    body.box({0, 2.0f, -3.5f}, {1.6f, 1.7f, 0.3f});   // rear pedestal
    body.slot(Chrome);
    body.cylinderX({0, 2.3f, 2.1f}, 0.35f, 1.8f, 12);  // water tank
    body.cylinderZ({0.9f, 2.6f, -3.8f}, 0.05f, 0.02f, 4);
    for (int i = 0; i < 6; ++i) body.box({1.05f, 1.5f + 0.3f * float(i), -3.75f}, {0.3f, 0.04f, 0.04f});  // ladder
    body.slot(Paint);
    body.push(at({0, 2.35f, -4.2f}) * rotX(35));
    body.box({0, 0, -0.45f}, {0.5f, 0.06f, 1.0f});  // chute
    body.pop();
    m.root = part(n, Vec3(0), finish(body), truckMaterials("paint_white"));
    addWheels(m.root, n, kTruckWheels);

    // The drum turns about its own long axis (clip animation); its holder "Mixer" swings it as a whole.
    MeshBuilder drum(n + "/MixerDrum");
    drum.push(rotX(90));
    drum.slot(0);
    drum.lathe({{0, -2.35f}, {0.7f, -2.28f}, {1.15f, -1.25f}, {1.27f, 0.0f}, {1.12f, 1.3f}, {0.62f, 2.2f},
                {0.46f, 2.45f}, {0.0f, 2.45f}},
               16, true);
    drum.slot(1);
    for (int i = 0; i < 4; ++i) {
        drum.push(rotY(45.f + 90.f * float(i)));
        drum.box({1.24f, 0.0f, 0}, {0.06f, 1.6f, 0.34f});
        drum.box({1.08f, 1.2f, 0}, {0.06f, 0.9f, 0.3f});
        drum.box({1.08f, -1.15f, 0}, {0.06f, 0.9f, 0.3f});
        drum.pop();
    }
    drum.pop();
    ModelPart mixer = pivot("Mixer", {0, 2.45f, -0.9f});
    mixer.children.push_back(part("MixerDrum", Vec3(0), finish(drum), {"paint_white", "paint_blue"}, {12, 0, 0}));
    m.root.children.push_back(std::move(mixer));
    return m;
}

}  // namespace gameart::models

/*
 * Builds the pieces that trucks are assembled from. The cab and chassis are appended to the
 * caller's mesh builder and become part of one body mesh, while wheels are added as separate child
 * parts so that they can turn. The chassis and addWheels read the same WheelLayout, which keeps
 * mudguards and wheels aligned, so a truck must pass the same layout to both. The cab and chassis
 * functions leave the builder on the last slot they chose, so a caller selects its own slot before
 * adding more.
 */
#include "game/art/models/vehicle_kit.hpp"

namespace gameart::models {

using namespace rw;
using namespace rw::models;

std::vector<std::string> truckMaterials(const std::string& paint, const std::string& deck) {
    // The order must follow TruckSlot, since a slot number is an index into this list: Dark is 6
    // and picks "metal_dark".
    return {paint, "glass", "chrome", "headlight", "taillight", "plastic_black", "metal_dark", deck};
}

MeshPtr wheelMesh(const std::string& model, float R, float w, bool left) {
    MeshBuilder b(model + (left ? "/wheel_left" : "/wheel_right"));
    const float h = w * 0.5f;
    // The left wheel is turned by half a circle instead of mirrored, because mirroring would
    // reverse the triangles' winding.
    b.push(rotY(left ? 180.f : 0.f) * rotZ(-90));  // lathe axis y -> x, outer face towards +x (or -x)
    b.slot(0);
    // Profile points are (radius, position along the axle), from the inner face to the outer one.
    // The 0.07 shoulders need a width above 0.14; at 0.42 the flat tread runs from -0.14 to 0.14.
    b.lathe({{0.62f * R, -h}, {0.9f * R, -h}, {R, -h + 0.07f}, {R, h - 0.07f}, {0.9f * R, h}, {0.64f * R, h}}, 14, true);
    b.lathe({{0.0f, -h + 0.02f}, {0.62f * R, -h + 0.02f}}, 14, false);  // inner wall
    b.slot(1);
    // The rim starts on the ring where the tyre's profile ended, 0.64 R, and drops 0.06 to form a
    // dish; the hub then starts from the rim's last ring at 0.26 R.
    b.lathe({{0.64f * R, h}, {0.6f * R, h - 0.06f}, {0.26f * R, h - 0.06f}}, 14, false);
    b.slot(2);
    b.lathe({{0.26f * R, h - 0.06f}, {0.24f * R, h + 0.01f}, {0.0f, h + 0.01f}}, 8, false);
    for (int i = 0; i < 5; ++i) {  // wheel nuts
        const float a = glm::radians(72.f * float(i));
        b.cylinderY(Vec3(std::cos(a) * 0.17f * R, h - 0.01f, std::sin(a) * 0.17f * R), 0.03f, 0.03f, 0.05f, 4, false);
    }
    b.pop();
    return finish(b);
}

void addWheels(ModelPart& root, const std::string& model, const WheelLayout& s) {
    // One mesh per side is shared by all axles.
    MeshPtr left = wheelMesh(model, s.radius, s.width, true), right = wheelMesh(model, s.radius, s.width, false);
    const std::vector<std::string> mats = {"rubber", "metal", "metal_dark"};
    for (size_t i = 0; i < s.axlesZ.size(); ++i) {
        std::string suffix = i == 0 ? "f" : "r";
        // The second axle gets no number; from the third on the index keeps names unique. Three
        // axles give "wheel_fl", "wheel_rl", "wheel_rl2" on the left.
        std::string extra = i >= 2 ? std::to_string(i) : "";
        const float z = s.axlesZ[i];
        // A centre at the height of the radius makes the tyre touch y = 0.
        root.children.push_back(part("wheel_" + suffix + "l" + extra, {-s.halfTrack, s.radius, z}, left, mats));
        root.children.push_back(part("wheel_" + suffix + "r" + extra, {s.halfTrack, s.radius, z}, right, mats));
    }
}

void truckCab(MeshBuilder& b, float front, float floor, float width) {
    // For a front of 4.75 and a floor of 1.05 the cab runs from z = 2.45 to 4.75 and up to y =
    // 3.3. The profile below is in (z, y).
    const float hw = width * 0.5f, back = front - 2.3f, top = floor + 2.25f;
    b.slot(Paint);
    const std::vector<Vec2> profile = {{back, floor},          {front, floor},          {front, floor + 1.0f},
                                       {front - 0.15f, floor + 1.1f}, {front - 0.45f, top - 0.1f}, {front - 0.6f, top},
                                       {back, top}};
    b.extrudeX(profile, -hw, hw);
    // roof fairing
    b.box({0, top + 0.12f, back + 1.0f}, {width - 0.3f, 0.24f, 1.6f}, 0.2f);
    // windscreen and side windows sit a hair proud of the panels
    b.slot(Glass);
    // Both heights must stay on the sloped part of the face, floor + 1.1 to top - 0.1, or the pane
    // would leave the panel. With a floor of 1.05 the glass goes from 2.25 to 3.15 on a slope from
    // 2.15 to 3.2.
    const float wy0 = floor + 1.2f, wy1 = top - 0.15f;
    // the windscreen follows the sloped face from (front - 0.15, floor + 1.1) to (front - 0.45, top - 0.1)
    auto faceZ = [&](float y) { return front - 0.15f - (y - floor - 1.1f) * 0.3f / (top - 0.1f - floor - 1.1f) + 0.02f; };
    b.quad({-hw + 0.12f, wy0, faceZ(wy0)}, {hw - 0.12f, wy0, faceZ(wy0)}, {hw - 0.12f, wy1, faceZ(wy1)},
           {-hw + 0.12f, wy1, faceZ(wy1)});
    for (float side : {-1.f, 1.f}) {
        const float x = side * (hw + 0.01f);
        // The front edge leans back like the windscreen, leaving a pillar between them. The corner
        // order is swapped by side so that each pane faces outwards.
        Vec3 a{x, wy0, back + 0.9f}, c{x, wy1, back + 0.9f}, d{x, wy1, front - 0.75f}, e{x, wy0, front - 0.4f};
        if (side > 0)
            b.quad(e, a, c, d);
        else
            b.quad(a, e, d, c);
    }
    b.slot(Black);
    b.box({0, floor + 0.25f, front + 0.12f}, {width + 0.08f, 0.4f, 0.28f});  // bumper
    for (float side : {-1.f, 1.f}) {
        // door seam and mirror arms
        b.box({side * (hw + 0.005f), floor + 0.6f, back + 0.85f}, {0.02f, 1.3f, 0.04f});
        b.box({side * (hw + 0.2f), top - 0.7f, front - 0.5f}, {0.06f, 0.55f, 0.14f});
        b.box({side * (hw + 0.08f), top - 0.5f, front - 0.5f}, {0.2f, 0.05f, 0.05f});
    }
    b.box({0, floor - 0.15f, front - 1.1f}, {width - 0.2f, 0.3f, 2.1f});  // cab floor pan
    b.slot(Chrome);
    b.box({0, floor + 0.72f, front + 0.02f}, {width * 0.55f, 0.55f, 0.06f});  // grille
    // The bars reach front + 0.07, standing 0.02 out from the grille's surface at front + 0.05.
    for (int i = 0; i < 4; ++i) b.box({0, floor + 0.52f + 0.13f * float(i), front + 0.05f}, {width * 0.5f, 0.04f, 0.04f});
    b.box({0, floor - 0.02f, front + 0.26f}, {width * 0.3f, 0.06f, 0.04f});  // step bar
    b.slot(Head);
    for (float side : {-1.f, 1.f}) {
        b.box({side * (hw - 0.3f), floor + 0.28f, front + 0.27f}, {0.36f, 0.18f, 0.04f});
        // The beacons' undersides are at top + 0.24, exactly the top of the roof fairing; they use
        // the headlight material.
        b.box({side * (hw - 0.22f), top + 0.28f, back + 1.6f}, {0.12f, 0.08f, 0.08f});  // roof beacons
    }
}

void truckChassis(MeshBuilder& b, float rear, float front, float height, const WheelLayout& w) {
    b.slot(Dark);
    const float len = front - rear, mid = (front + rear) * 0.5f;
    for (float side : {-1.f, 1.f}) b.box({side * 0.45f, height, mid}, {0.18f, 0.3f, len});
    // Cross members 1.4 apart, starting 0.4 in from the rear, each reaching from one rail's centre
    // to the other's.
    for (float z = rear + 0.4f; z < front; z += 1.4f) b.box({0, height, z}, {0.9f, 0.14f, 0.14f});
    b.slot(Black);
    for (size_t i = 0; i < w.axlesZ.size(); ++i) {
        for (float side : {-1.f, 1.f}) {
            // mudguard arch over every wheel
            const float x = side * w.halfTrack, z = w.axlesZ[i], r = w.radius + 0.12f;
            b.push(at({x, w.radius, z}));
            // Five flat strips of 28 degrees form the arch from 20 to 160 degrees, measured from
            // +z over the top of the wheel. With a radius of 0.55 they lie at 0.67, 0.12 clear of
            // the tyre.
            for (int k = 0; k < 5; ++k) {
                const float a0 = glm::radians(20.f + 28.f * float(k)), a1 = glm::radians(20.f + 28.f * float(k + 1));
                Vec3 p0{0, std::sin(a0) * r, std::cos(a0) * r}, p1{0, std::sin(a1) * r, std::cos(a1) * r};
                const float hw = w.width * 0.5f + 0.08f;
                b.quad({-hw, p0.y, p0.z}, {hw, p0.y, p0.z}, {hw, p1.y, p1.z}, {-hw, p1.y, p1.z});
                // The same strip with the opposite winding, so the thin guard is also visible from
                // below.
                b.quad({hw, p0.y, p0.z}, {-hw, p0.y, p0.z}, {-hw, p1.y, p1.z}, {hw, p1.y, p1.z});
            }
            b.pop();
        }
    }
    b.slot(Chrome);
    // At 62% of the frame the tank falls between the first two axles: for -4.2 to 4.6 its centre
    // is at z = 1.26, clear of the arches at 3.55 and -1.5.
    b.cylinderZ({-0.95f, height - 0.15f, rear + len * 0.62f}, 0.28f, 1.2f, 12);  // fuel tank
    b.cylinderY({0.95f, height + 1.0f, front - 2.45f}, 0.07f, 0.07f, 2.2f, 8);   // exhaust stack
    b.slot(Tail);
    for (float side : {-1.f, 1.f}) b.box({side * 1.05f, height + 0.05f, rear - 0.05f}, {0.3f, 0.14f, 0.06f});
    b.slot(Black);
    b.box({0, height - 0.1f, rear - 0.02f}, {2.3f, 0.16f, 0.1f});  // rear under-run bar
}
}  // namespace gameart::models
